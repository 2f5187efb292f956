/*
 * Moves the camera through a run: CameraStart() sets the waiting pose, CameraAction() rises to the
 * pose of play, and letGo() then frees the runner and turns on following, unless the game is
 * already over. From there follow() trails the player until CameraHandle() is given the end and
 * brings the camera down to the finish.
 */
#include "games/action/timed_run/camera_controller.h"

#include "games/action/timed_run/game_manage.h"
#include "games/action/timed_run/player_controller.h"

namespace funfair::GT {
namespace {

const Vec3 kStartPosition(4.75f, 5, -20);
const Vec3 kPlayPosition(4.75f, 18, -22);
const Vec3 kPlayAngles(34, 0, 0);
constexpr float kRiseSeconds = 1;
/// It never goes further back than the pose of play.
constexpr float kNearestZ = -22;
constexpr float kFinishHeight = 5;
constexpr float kFinishZ = 47.7f;
constexpr float kFinishSeconds = 1.5f;

}  // namespace

void CameraController::CameraStart() {
    object().setPosition(kStartPosition);
    object().setEuler({0, 0, 0});
}

void CameraController::CameraAction() {
    tween::move(object(), kPlayPosition, kRiseSeconds);
    // Both tweens last equally long, so a callback on one of them is enough to mark the end of the
    // rise.
    tween::rotate(object(), kPlayAngles, kRiseSeconds).onComplete({this, &CameraController::letGo});
    PlayerController::instance->CharacterAction("start");
}

void CameraController::letGo() {
    PlayerController& runner = *PlayerController::instance;
    // The runner may have been knocked down or run out of time on the way up.
    if (GameManage::instance->isOver()) return;
    runner.allowMove = true;
    allowCameraFollow = true;
    runner.allowAction = true;
    HandleUI::instance->tutorialStart->setActive(true);
}

void CameraController::follow() {
    if (!allowCameraFollow) return;
    Vec3 at = trail.step(object().position(), player->position() + offset, Time::delta());
    at.z = std::max(at.z, kNearestZ);
    object().setPosition(at);
}

void CameraController::CameraHandle(MyCamera myCamera) {
    if (myCamera != MyCamera::end) return;
    // Turned off before the tween starts, or follow() would keep overwriting the position the
    // tween sets.
    allowCameraFollow = false;
    tween::move(object(), {player->position().x, kFinishHeight, kFinishZ}, kFinishSeconds)
        .onComplete({this, [] { PlayerController::instance->CharacterAction("end"); }});
    tween::rotate(object(), {0, 0, 0}, kFinishSeconds);
}

}  // namespace funfair::GT
