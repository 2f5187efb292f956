#include "games/stealth/redlight/race_camera.h"

#include "games/stealth/redlight/character.h"

namespace funfair::redlight {
namespace {

/// How far it tilts up by the time the runner reaches the line, which keeps the doll's crown clear of the light's bar
/// over it.
constexpr float kHeldTilt = 5;
/// How far short of the line the tilt begins: well before the camera holds, and eased in and out over the whole way,
/// since all of it over the last stretch, at an even rate that began and ended at once, tipped the view up late in a
/// race as the camera stopped.
constexpr float kTiltFrom = 18;
/// How much of the runner's way aside the camera follows: all of it, since the camera turns towards the doll by half
/// the angle between the two (`turnAside`); standing nearer the middle, it saw the runner, close below it, further
/// aside, and near the line the two did not fit in the view together.
constexpr float kFollowAside = 1;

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
    if (!isFollowing()) return;
    const float near = maths::clamp01((at.z - kFinishZ + kTiltFrom) / kTiltFrom);
    const float tilt = near * near * (3 - 2 * near);
    // A runner across the line rolls on aslant, and the picture stays put.
    const Vec3 runner = at.z > kFinishZ ? Vec3(lineX_, at.y, kFinishZ) : at;
    object().setEuler(playAngles + Vec3(-kHeldTilt * tilt, turnAside(runner), 0));
}

float RaceCamera::turnAside(Vec3 runner) const {
    const Vec3 eye = object().position();
    const float toRunner = std::atan2(runner.x - eye.x, runner.z - eye.z);
    const float toKept = std::atan2(keepInView.x - eye.x, keepInView.z - eye.z);
    return glm::degrees((toRunner + toKept) / 2);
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
