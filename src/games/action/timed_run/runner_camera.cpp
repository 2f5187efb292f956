/*
 * Moves the camera through the level: the start pose, the rise to the pose of play, following, and
 * the descent at the finish. Tweens do the rise and the descent, and isFollowingRunner is false
 * during both, so that following does not fight them. The camera also starts the runner's turns
 * through Runner::act.
 */
#include "games/action/timed_run/runner_camera.h"

#include "games/action/timed_run/game_manager.h"
#include "games/action/timed_run/runner.h"

namespace funfair::timed_run {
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

void RunnerCamera::takeStartPose() {
    object().setPosition(kStartPosition);
    object().setEuler({0, 0, 0});
}

void RunnerCamera::startPlayView() {
    tween::move(object(), kPlayPosition, kRiseSeconds);
    // Both tweens last one second, and letGo hangs on this one alone so that it runs once.
    tween::rotate(object(), kPlayAngles, kRiseSeconds).onComplete({this, &RunnerCamera::letGo});
    // The runner's turn takes half a second, so it may move before letGo starts the following.
    Runner::instance->act("start");
}

void RunnerCamera::letGo() {
    Runner& runner = *Runner::instance;
    // The runner may have been knocked down or run out of time on the way up.
    if (GameManager::instance->isOver()) return;
    runner.allowMove = true;
    isFollowingRunner = true;
    runner.allowAction = true;
    Screens::instance->tutorialStart->setActive(true);
}

void RunnerCamera::followRunner() {
    if (!isFollowingRunner) return;
    step();
    // Applied after the step: a z of -25 becomes -22, while x and y stay as the step left them.
    if (const Vec3 at = object().position(); at.z < kNearestZ) object().setPosition({at.x, at.y, kNearestZ});
}

void RunnerCamera::setMode(Mode mode) {
    if (mode != Mode::End) return;
    isFollowingRunner = false;
    // Runner::finish has already begun the turn. This second call, 1.5 seconds later, turns to the
    // same heading and draws a dance again.
    tween::move(object(), {target->position().x, kFinishHeight, kFinishZ}, kFinishSeconds)
        .onComplete({this, [] { Runner::instance->act("end"); }});
    tween::rotate(object(), {0, 0, 0}, kFinishSeconds);
}

}  // namespace funfair::timed_run
