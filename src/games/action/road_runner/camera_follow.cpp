#include "games/action/road_runner/camera_follow.h"

#include "engine/scene/world.h"
#include "games/action/road_runner/runner.h"

namespace funfair::road_runner {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kTurnShift = 5;
constexpr float kFinishSeconds = 1;
/// What reaches higher than this may come near the camera.
constexpr float kTall = 3;
/// Nearer than the first, a tall thing is seen through; beyond the second, it is solid.
constexpr float kSeenThroughWithin = 1.5f;
constexpr float kSolidBeyond = 4;
constexpr float kSeenThrough = 0.25f;
/// The runner's middle, above where it stands, and how far round it a gantry counts as covering it.
constexpr float kRunnerMiddle = 0.9f;
constexpr float kRunnerReach = 0.6f;

/// Whether the straight line from `from` to `to` passes through `box`.
bool crosses(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < maths::kTiny) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float near = (box.min[axis] - from[axis]) / way[axis];
        const float far = (box.max[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return false;
    }
    return true;
}
const Vec3 kHitRise(0, 1.8f, 0);

}  // namespace

Routine CameraFollow::takeStartPose() {
    co_await endOfFrame();
    const Object& start = *player->camStart;
    offset = originalOffset = start.position();
    originalAngles = start.euler();
    object().setRotation(start.rotation());
    for (const Ref<MeshRenderer>& renderer : World::current().root().getAllInChildren<MeshRenderer>()) {
        if (renderer->object().isWithin(player->object()) || renderer->tint.a < 1) continue;
        if (renderer->bounds().max.y > kTall) tallThings_.push_back(renderer);
    }
}

void CameraFollow::onLateFrame() {
    FollowCamera::onLateFrame();
    seeThroughWhatIsNear();
}

void CameraFollow::seeThroughWhatIsNear() {
    const Vec3 eye = object().position();
    const Vec3 runner = player->object().position() + Vec3(0, kRunnerMiddle, 0);
    for (const Ref<MeshRenderer>& renderer : tallThings_) {
        if (!renderer) continue;
        const Bounds box = renderer->bounds();
        const float distance = glm::length(glm::max(glm::max(box.min - eye, eye - box.max), Vec3(0)));
        float solid = glm::smoothstep(kSeenThroughWithin, kSolidBeyond, distance);
        // A gantry's beam also hides the runner below it as the camera closes on it from behind. What swings from it
        // stays solid there: it is what the runner has to see coming.
        if (renderer->object().name == "Gantry" &&
            crosses({box.min - kRunnerReach, box.max + kRunnerReach}, eye, runner)) {
            solid = 0;
        }
        renderer->tint = renderer->tint.withAlpha(glm::mix(kSeenThrough, 1.0f, solid));
    }
}

void CameraFollow::followRunner() {
    if (mode != Mode::Follow) return;
    step();
    faceTheRunner();
}

void CameraFollow::faceTheRunner() {
    const auto bearing = [](Vec3 from) { return glm::degrees(std::atan2(-from.x, -from.z)); };
    const float turn = bearing(offset) - bearing(originalOffset);
    object().setEuler(originalAngles + Vec3(0, turn, 0));
}

void CameraFollow::setMode(Mode next) {
    mode = next;
    if (next != Mode::Action) return;
    const Object& end = *player->camEnd;
    tween::move(object(), end.position(), kFinishSeconds);
    tween::rotate(object(), end.euler(), kFinishSeconds);
}

void CameraFollow::showHit() {
    // At once: the panel comes up in this frame and keeps what it covers as it was.
    object().setPosition(object().position() + object().rotation() * kHitRise);
}

void CameraFollow::turnLeft() {
    run(blendOffset(kTurnSeconds, {offset.x - kTurnShift, offset.y, originalOffset.z}));
}

void CameraFollow::turnRight() {
    run(blendOffset(kTurnSeconds, {offset.x + kTurnShift, offset.y, originalOffset.z}));
}

void CameraFollow::turnForward() {
    run(blendOffset(kTurnSeconds, originalOffset));
}

void CameraFollow::turnBack() {
    run(blendOffset(kTurnSeconds, {originalOffset.x, offset.y, offset.z - kTurnShift}));
}

Routine CameraFollow::blendOffset(float duration, Vec3 newOffset) {
    for (float t = 0; t < 1;) {
        t += Time::delta() / duration;
        offset = maths::lerp(offset, newOffset, maths::clamp01(t));
        co_await nextFrame();
    }
}

}  // namespace funfair::road_runner
