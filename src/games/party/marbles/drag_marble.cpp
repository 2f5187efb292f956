#include "games/party/marbles/drag_marble.h"

#include "engine/input/input.h"
#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/camera_throw_marbles.h"
#include "games/party/marbles/throw_marbles_controller.h"
#include "games/party/marbles/ui_throw_marbles.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Marbles {
namespace {

/// Its way in the camera's frame for a swipe that points straight up: 1.5 up for each 1 forward.
constexpr float kUpward = 1.5f;
constexpr float kForward = 1;
/// A release nearer than this to its press was a tap, not a swipe that went wrong.
constexpr float kLeastSwipe = 60;
constexpr float kThrowFade = 0.05f;

}  // namespace

void DragMarble::ResetData() {
    settling_.stop();
    freeing_.stop();
    hasPress_ = false;
    m_IsThrow = false;
    m_IsStopMove = false;
    m_rigidbody->setUsesGravity(false);
    m_rigidbody->setKinematic(true);
    freeing_ = after(kHeldSeconds, [body = m_rigidbody] { body->setKinematic(false); });
}

std::optional<Vec3> DragMarble::flick(Vec2 press, Vec2 release, Quat camera) {
    const Vec2 swipe = press - release;
    const Vec2 way = maths::normalised(swipe);
    if (!(way.y < kMostDownward && std::abs(way.x) < kMostSideways)) return std::nullopt;
    return glm::length(swipe) / kPixelsPerSpeed * (camera * Vec3(-way.x, kUpward, kForward));
}

void DragMarble::onFrame() {
    if (m_IsThrow || ThrowMarblesController::instance->isDecided) return;
    if (Input::wasPressed()) {
        BallPit::instance->aimMarker().setActive(true);
        m_StartPos = Input::position();
        hasPress_ = true;
    }
    if (Input::wasReleased() && hasPress_) release(Input::position());
}

void DragMarble::release(Vec2 at) {
    hasPress_ = false;
    const Quat camera = CameraThrowMarbles::instance->CameraHandle->object().rotation();
    const std::optional<Vec3> velocity = flick(m_StartPos, at, camera);
    if (!velocity) {
        Log::debug("Flick Foward");
        if (glm::distance(m_StartPos, at) >= kLeastSwipe) {
            ThrowMarblesController::instance->uIThrowMarblesController->ShowWrongFlick();
        }
        return;
    }
    m_IsThrow = true;
    m_rigidbody->setUsesGravity(true);
    BallPit::instance->aimMarker().setActive(false);
    m_rigidbody->setVelocity(*velocity);
    AudioManager::instance->playOneShot("Throw");
    ThrowMarblesController::instance->animatorPlayer->crossFade("Throw", kThrowFade);
}

void DragMarble::onCollisionEnter(const Collision& /*collision*/) {
    // The marble in hand touches nothing; only a thrown one settles.
    if (m_IsStopMove || !m_IsThrow) return;
    m_IsStopMove = true;
    AudioManager::instance->playOneShot("Land");
    settling_ = run(settling());
}

Routine DragMarble::settling() {
    co_await seconds(kSettleSeconds);
    m_rigidbody->setKinematic(true);
    ThrowMarblesController::instance->CheckCountMarble();
    co_await seconds(kHeldSeconds);
    m_rigidbody->setKinematic(false);
}

}  // namespace funfair::Marbles
