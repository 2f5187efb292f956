#include "games/party/hand_game/camera_hand_game.h"

#include "engine/core/time.h"
#include "engine/render/tweens.h"
#include "engine/tween/motion.h"

namespace funfair::HandGame {
namespace {

constexpr float kEndFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 2;

}  // namespace

void CameraHandGame::onCreate() {
    Instance.set(*this);
    positionOrigin = object().position();
    rotationOrigin = object().rotation();
    if (CameraHandle) fieldOfViewOrigin = CameraHandle->fieldOfView;
}

void CameraHandGame::ResetCamera() {
    moving_.stop();
    tween::kill(*CameraHandle);
    object().setPosition(positionOrigin);
    object().setRotation(rotationOrigin);
    CameraHandle->fieldOfView = fieldOfViewOrigin;
}

void CameraHandGame::MoveToTarget(bool /*_checkWin*/, float _time) {
    moving_ = run(SmoothTranslation(object(), m_PostionEndGame->position(), m_Bot, _time));
    m_FiewOfView(kEndFieldOfView, kFieldOfViewSeconds);
}

void CameraHandGame::MoveToFirstGame(float _time) {
    moving_ = run(SmoothTranslation(object(), m_FirstCam->position(), nullptr, _time));
    tween::lookAt(object(), m_CamFollowFirst->position(), 1);
}

void CameraHandGame::m_FiewOfView(float fiew, float duration) {
    tween::kill(*CameraHandle);
    tween::fieldOfView(*CameraHandle, fiew, duration);
}

Routine CameraHandGame::SmoothTranslation(Ref<Object> startTransform, Vec3 finalPosition, Ref<Object> lookAtTransform,
                                          float _time) {
    const Vec3 start = startTransform->position();
    const Quat startRotation = startTransform->rotation();
    if (!lookAtTransform) Log::warning("CameraZoomInOut: There is no rotation data defined!");
    float progress = 0;
    while (progress <= 1) {
        progress += Time::delta() * _time;
        startTransform->setPosition(start + (finalPosition - start) * std::clamp(progress, 0.0f, 1.0f));
        if (lookAtTransform) {
            const Vec3 towards = lookAtTransform->position() - startTransform->position();
            if (glm::length(towards) > 1e-4f) {
                startTransform->setRotation(maths::slerp(startRotation, maths::lookRotation(glm::normalize(towards)),
                                                         std::min(progress, 1.0f)));
            }
        }
        co_await nextFrame();
    }
}

}  // namespace funfair::HandGame
