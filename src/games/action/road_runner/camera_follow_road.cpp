/*
 * Holds the camera at the runner's position plus an offset, smoothed by a trail, and takes corners
 * by blending the offset alone. `takeStartPose` sets both offsets, so turns and following build on
 * it. Action mode hands the camera to two tweens.
 */
#include "games/action/road_runner/camera_follow_road.h"

#include "games/action/road_runner/player_controller_road.h"

namespace funfair::Road {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kTurnShift = 5;
constexpr float kFinishSeconds = 1;
const Vec3 kHitRise(0, 1.8f, 0);

}  // namespace

Routine CameraFollowRoad::takeStartPose() {
    co_await endOfFrame();
    const Object& start = *player->camStart;
    // The mark's position becomes the offset without subtracting the runner's, which fits a runner
    // that starts at the origin.
    offset = originalOffset = start.position();
    object().setRotation(start.rotation());
}

void CameraFollowRoad::follow() {
    if (mode != CameraController::follow) return;
    const Vec3 goal = player->object().position() + offset;
    object().setPosition(trail.step(object().position(), goal, Time::delta()));
}

void CameraFollowRoad::HandleCamera(CameraController next) {
    // Set before the tweens start, so that `follow` returns early and doesn't pull against them.
    mode = next;
    if (next != CameraController::action) return;
    const Object& end = *player->camEnd;
    tween::move(object(), end.position(), kFinishSeconds);
    tween::rotate(object(), end.euler(), kFinishSeconds);
}

void CameraFollowRoad::showHit() {
    // At once: the panel comes up in this frame and keeps what it covers as it was.
    object().setPosition(object().position() + object().rotation() * kHitRise);
}

void CameraFollowRoad::OnTurnLeft() {
    run(ChangeAngle(kTurnSeconds, {offset.x - kTurnShift, offset.y, originalOffset.z}));
}

void CameraFollowRoad::OnTurnRight() {
    run(ChangeAngle(kTurnSeconds, {offset.x + kTurnShift, offset.y, originalOffset.z}));
}

void CameraFollowRoad::OnTurnForward() {
    run(ChangeAngle(kTurnSeconds, originalOffset));
}

void CameraFollowRoad::OnTurnBack() {
    run(ChangeAngle(kTurnSeconds, {originalOffset.x, offset.y, offset.z - kTurnShift}));
}

Routine CameraFollowRoad::ChangeAngle(float duration, Vec3 newOffset) {
    for (float t = 0; t < 1;) {
        t += Time::delta() / duration;
        // Blends from the current offset, so it closes fast and then eases. The last pass clamps
        // to 1 and lands exactly on the target.
        offset = maths::lerp(offset, newOffset, maths::clamp01(t));
        co_await nextFrame();
    }
}

}  // namespace funfair::Road
