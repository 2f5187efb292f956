/*
 * Drives the camera through three separate objects: the rig's root follows and turns with the
 * crowd, the pivot tilts, and the camera's own object shakes. Because each motion has its own
 * transform, a shake or a tilt can run while handleFollow moves the root.
 */
#include "games/crowd/crowd_runner/camera_controller.h"

#include "games/crowd/crowd_runner/game_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kTurnRate = 13;

}  // namespace

void CameraController::resetCamera() {
    // Speed left from the previous level would otherwise carry into the first follow step after
    // the jump.
    trail.velocity = Vec3(0);
    if (GameManager::gameMode == GameMode::Backward) {
        offset = backwardOffset;
        object().setPosition({0.5f, 10, -10});
        pivot->setLocalEuler({backwardTilt, 0, 0});
    } else {
        object().setPosition({0, 10, -15});
        pivot->setLocalEuler({30, 0, 0});
        offset = {0, 22, -18};
    }
    object().setRotation(Quat(1, 0, 0, 0));
}

Vec3 CameraController::runTilt() const {
    return {GameManager::gameMode == GameMode::Backward ? backwardTilt : 45, 0, 0};
}

void CameraController::handleFollow(Vec3 position, Vec3 direction) {
    const float dt = Time::delta();
    // With offset (0, 22, -18), direction (0, 0, 1) puts the target 18 behind the point, and
    // direction (1, 0, 0) puts it 18 to the side along x.
    const Vec3 target{position.x + direction.x * (offset.x + offset.z), position.y + offset.y,
                      position.z + direction.z * offset.z};
    object().setPosition(trail.step(object().position(), target, dt));
    // A zero direction has nothing to look along, so the last rotation stays.
    if (glm::length(direction) > maths::kTiny) {
        object().setRotation(maths::slerp(object().rotation(), maths::lookRotation(direction), kTurnRate * dt));
    }
}

void CameraController::moveTo(Vec3 position, float time) {
    tween::move(object(), position, time);
}

void CameraController::rotate(Vec3 euler, float time) {
    tween::rotateLocal(*pivot, euler, time);
}

void CameraController::shakeCamera(float dur, float stre, int vib, float /*randomness*/, bool smooth) {
    Object& eye = mainCamera->object();
    // A shake cut short leaves the eye off centre, so it goes back to zero before the next one
    // starts.
    if (shake.isRunning()) {
        shake.kill();
        eye.setLocalPosition(Vec3(0));
    }
    shake = tween::shakePosition(eye, dur,
                                 {.strength = Vec3(stre), .perSecond = static_cast<float>(vib), .fadeOut = smooth})
                .onComplete({this, [&eye] { eye.setLocalPosition(Vec3(0)); }});
}

}  // namespace funfair::crowd_runner
