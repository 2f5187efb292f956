/*
 * Remembers the camera's starting pose and field of view, glides it to the end view with a zoom to
 * 75 degrees, and puts it back. ResetCamera relies on what onCreate stored.
 */
#include "games/party/hand_game/camera_hand_game.h"

#include "engine/tween/motion.h"
#include "shell/util/camera_glide.h"

namespace funfair::HandGame {
namespace {

constexpr float kEndFieldOfView = 75;
constexpr float kFieldOfViewSeconds = 2;

}  // namespace

void CameraHandGame::onCreate() {
    instance.set(*this);
    positionOrigin = object().position();
    rotationOrigin = object().rotation();
    if (CameraHandle) fieldOfViewOrigin = CameraHandle->fieldOfView;
}

void CameraHandGame::ResetCamera() {
    // A glide still under way would go on moving the camera after it had been put back.
    moving_.stop();
    returnCamera(object(), *CameraHandle, positionOrigin, rotationOrigin, fieldOfViewOrigin);
}

void CameraHandGame::MoveToTarget(bool /*_checkWin*/, float _time) {
    moving_ = run(glideCamera(object(), m_PostionEndGame->position(), m_Bot, _time));
    m_FiewOfView(kEndFieldOfView, kFieldOfViewSeconds);
}

void CameraHandGame::m_FiewOfView(float fiew, float duration) {
    zoomCamera(*CameraHandle, fiew, duration);
}

}  // namespace funfair::HandGame
