/*
 * Swings the camera round a runner by changing one shared value, offset. The turn methods start a
 * blend that writes offset over a second, and followRunner takes the inherited step and then yaws
 * by as much as offset has swung from its start. The original offset and angles are read from the
 * player's camStart at the end of the first frame.
 */
#include "games/action/road_runner/runner_camera.h"

#include "games/action/road_runner/runner.h"

namespace funfair::road_runner {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kTurnShift = 5;
constexpr float kFinishSeconds = 1;
const Vec3 kHitRise(0, 1.8f, 0);

}  // namespace

Routine RunnerCamera::takeStartPose() {
    co_await endOfFrame();
    const Object& start = *player->camStart;
    offset = originalOffset = start.position();
    originalAngles = start.euler();
    object().setRotation(start.rotation());
}

void RunnerCamera::followRunner() {
    if (mode != Mode::Follow) return;
    step();
    faceTheRunner();
}

void RunnerCamera::faceTheRunner() {
    // From a start offset of (0, 6, -10) the bearing is 0; at x -5 it is atan2(5, 10), so the
    // camera yaws about 26.6 degrees.
    const auto bearing = [](Vec3 from) { return glm::degrees(std::atan2(-from.x, -from.z)); };
    const float turn = bearing(offset) - bearing(originalOffset);
    object().setEuler(originalAngles + Vec3(0, turn, 0));
}

void RunnerCamera::setMode(Mode next) {
    // Set before the tweens start, so that followRunner returns early and does not pull against
    // them.
    mode = next;
    if (next != Mode::Action) return;
    const Object& end = *player->camEnd;
    tween::move(object(), end.position(), kFinishSeconds);
    tween::rotate(object(), end.euler(), kFinishSeconds);
}

void RunnerCamera::showHit() {
    // At once: the panel comes up in this frame and keeps what it covers as it was.
    object().setPosition(object().position() + object().rotation() * kHitRise);
}

void RunnerCamera::turnLeft() {
    run(blendOffset(kTurnSeconds, {offset.x - kTurnShift, offset.y, originalOffset.z}));
}

void RunnerCamera::turnRight() {
    run(blendOffset(kTurnSeconds, {offset.x + kTurnShift, offset.y, originalOffset.z}));
}

void RunnerCamera::turnForward() {
    run(blendOffset(kTurnSeconds, originalOffset));
}

void RunnerCamera::turnBack() {
    run(blendOffset(kTurnSeconds, {originalOffset.x, offset.y, offset.z - kTurnShift}));
}

Routine RunnerCamera::blendOffset(float duration, Vec3 newOffset) {
    for (float t = 0; t < 1;) {
        t += Time::delta() / duration;
        // Each step starts from offset as it now stands, so the move is quick at first; the
        // clamped last step, at 1, lands on the target.
        offset = maths::lerp(offset, newOffset, maths::clamp01(t));
        co_await nextFrame();
    }
}

}  // namespace funfair::road_runner
