#include "games/stealth/redlight/race_camera.h"

#include "games/stealth/redlight/character.h"

namespace funfair::redlight {
namespace {

/// How far it tilts up once it holds, by the time the runner reaches the line, which keeps the doll's crown clear of
/// the light's bar over it.
constexpr float kHeldTilt = 5;
/// How much of the runner's way aside the camera follows: all of it took the doll and the finish to the edge of the
/// screen when the runner kept to a side lane, and the view swung after each steer; this keeps the runner well inside.
constexpr float kFollowAside = 0.85f;

}  // namespace

void RaceCamera::onCreate() {
    instance.set(*this);
    startPoint_ = object().position();
    startAngles_ = object().euler();
}

Vec3 RaceCamera::goal() const {
    Vec3 goal = FollowCamera::goal();
    goal.z = std::min(goal.z, kFinishZ - kHoldShortOfLine + offset.z);
    // A runner across the line rolls on aslant, and the picture stays put.
    const float aside = target->position().z > kFinishZ ? lineX_ : target->position().x;
    goal.x = aside * kFollowAside + offset.x;
    return goal;
}

void RaceCamera::onLateFrame() {
    if (!target) return;
    const Vec3 at = target->position();
    if (at.z <= kFinishZ) lineX_ = at.x;
    FollowCamera::onLateFrame();
    const float held = maths::clamp01((at.z - kFinishZ + kHoldShortOfLine) / kHoldShortOfLine);
    if (isFollowing() && held > 0) object().setEuler(playAngles - Vec3(kHeldTilt * held, 0, 0));
}

void RaceCamera::reset() {
    object().setPosition(startPoint_);
    object().setEuler(startAngles_);
}

void RaceCamera::swoopToPlayer(Callback<> complete) {
    tween::move(object(), target->position() + offset, 0.9f).ease(Ease::OutCubic).onComplete(std::move(complete));
    tween::rotate(object(), playAngles, 1).ease(Ease::OutCubic);
}

}  // namespace funfair::redlight
