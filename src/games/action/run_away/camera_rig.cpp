/*
 * Moves the camera between three views: a fixed one over the track, the play pose, and the places
 * the manager names for the end. Tweens carry it from one to the next; during play onLateFrame
 * steers it instead, and returns at once at other times, leaving the tweens alone.
 */
#include "games/action/run_away/camera_rig.h"

#include "games/action/run_away/game_manager.h"

namespace funfair::run_away {
namespace {

/// High over the side of the track, looking down across it.
const Vec3 kOverviewPosition(-45, 65, 20);
const Vec3 kOverviewAngles(45, 120, 0);
constexpr float kStartSeconds = 2;
constexpr float kEndSeconds = 1;
/// Of the way to its play pose, in each frame.
constexpr float kFollowShare = 0.1f;

}  // namespace

void CameraRig::initialize(GameManager& runAway) {
    manager = runAway;
}

void CameraRig::reset() {
    object().setPosition(kOverviewPosition);
    object().setEuler(kOverviewAngles);
}

void CameraRig::showPlay() {
    // The offset serves as a world position here because the manager brings the runner to the
    // origin in the same two seconds.
    tween::move(object(), offset, kStartSeconds).ease(Ease::Linear);
    tween::rotate(object(), euler, kStartSeconds).ease(Ease::Linear);
}

void CameraRig::showEnd(Vec3 pos) {
    tween::move(object(), pos, kEndSeconds).ease(Ease::Linear);
}

void CameraRig::onLateFrame() {
    if (!manager || !LevelLife::instance->isPlaying()) return;
    const Vec3 here = object().position();
    const Vec3 runner = manager->player->object().position();
    // Keeps x at 0, so the view stays on the middle lane when the runner changes lanes.
    const Vec3 goal(0, runner.y + offset.y, runner.z + offset.z);
    object().setPosition(maths::lerp(here, goal, kFollowShare));
    object().setRotation(maths::slerp(object().rotation(), maths::euler(euler), kFollowShare));
}

}  // namespace funfair::run_away
