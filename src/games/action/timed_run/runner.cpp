/*
 * Drives the runner through one level, from loading the course to the dance or the fall. The start
 * button starts the camera's rise, which calls act("start"); after the turn allowMove lets the
 * runner go and the clock count. Each frame the camera steps first, then time is checked and
 * counted, then the runner moves. Triggers lead to hit or finish, which stop the clock before they
 * report the end to GameManager.
 */
#include "games/action/timed_run/runner.h"

#include "engine/input/input.h"
#include "games/action/timed_run/clock.h"
#include "games/action/timed_run/game_manager.h"
#include "games/action/timed_run/keys.h"
#include "games/action/timed_run/obstacles.h"
#include "games/action/timed_run/runner_camera.h"
#include "games/action/timed_run/sky_controller.h"
#include "shell/sound/audio_manager.h"

namespace funfair::timed_run {
namespace {

constexpr float kFade = 0.1f;
constexpr float kTurnSeconds = 0.5f;
// Must match the number of Dance states that addRunnerFigure gives the figure.
constexpr int kDances = 3;
constexpr int kDance = 4;
constexpr int kDie = 3;

}  // namespace

void Runner::onFirstFrame() {
    const int id = theMap();
    // The sky is chosen for every course number, as its last group has no upper end, while the
    // ground colour below is looked up only for a course in the list.
    SkyController::instance->chooseSky(id);
    AudioManager::instance->play("BackGround", false);
    GameManager& game = *GameManager::instance;
    if (id < std::ssize(game.courses)) {
        game.loadCourse(id);
        SkyController::instance->colourGround(id);
    } else {
        game.loadRandomCourse();
    }
    allowAction = true;
    allowMove = false;
    // Armed once for each level and cleared by runOutOfTime.
    isTimeOutDeathDue = true;

    RunnerCamera::instance->takeStartPose();
    // Screens must have set its instance by now, which it does in onCreate.
    Screens::instance->startButton->onClick.add(&*Screens::instance, &Screens::onStartGame);
}

void Runner::onFrame() {
    RunnerCamera::instance->followRunner();
    // Time is checked before this frame's countdown, so a clock that reaches 0 below makes the
    // runner fall on the next frame.
    if (Clock::instance->time <= 0 && isTimeOutDeathDue) runOutOfTime();
    if (allowMove) Clock::instance->countDown();
    moveAhead();
}

void Runner::moveAhead() {
    // Both flags are needed: allowAction is already true on the start screen, where allowMove
    // still holds the runner back.
    const bool isRunning = Input::isHeld() && allowAction && allowMove;
    moveAmount = isRunning ? 1 : 0;
    animator->setFloat("speed", moveAmount);
    if (!isRunning) return;
    Screens::instance->tutorialStart->setActive(false);
    // Scaled by the frame's time, so the pace does not depend on the frame rate: at speed 6, a
    // frame of 1/60 second moves the runner 0.1.
    object().setPosition(object().position() + object().forward() * speed * Time::delta());
}

void Runner::runOutOfTime() {
    allowAction = allowMove = isTimeOutDeathDue = false;
    // The capsule goes off so that the fallen runner sets off no more triggers. Unlike hit, this
    // does not call onLose.
    capsule->setEnabled(false);
    playAnimation(kDie);
    hitFx->play();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Shotgun");
    AudioManager::instance->playOneShot("Hurt");
}

void Runner::onTriggerEnter(Collider& other) {
    // The finish's trigger and the obstacles stay where they are once the level has ended.
    if (GameManager::instance->isOver()) return;
    const Layer layer = other.object().layer();
    if (layer == Layer(kObstacleLayer)) {
        hit();
    } else if (layer == Layer(kWinLayer)) {
        finish();
    } else if (layer == Layer(kElevatorLayer) && Elevator::instance) {
        // The doors are the one trigger that leaves the run going. A course without an elevator
        // has no instance, hence the test above.
        Elevator::instance->setDoors("open");
    }
}

void Runner::hit() {
    allowAction = allowMove = false;
    capsule->setEnabled(false);
    Clock::instance->stopCounting();
    playAnimation(kDie);
    hitFx->play();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Hurt");
    GameManager::instance->onLose();
}

void Runner::finish() {
    animator->crossFade("RunningEndGame", kFade);
    // Following must stop before setMode starts its own move, or the two would both set the
    // camera's position.
    RunnerCamera::instance->isFollowingRunner = false;
    allowAction = allowMove = false;
    Clock::instance->stopCounting();
    act("end");
    RunnerCamera::instance->setMode(RunnerCamera::Mode::End);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Win");
    // The number is stored before the win is reported, so whatever the shell does next finds the
    // new course. A stored value below 0 is read as 0 and becomes 1.
    courseNumber.set(theMap() + 1);
    GameManager::instance->onWin();
}

void Runner::act(std::string_view action) {
    if (action == "start") {
        // It waits facing the camera, and turns to run down the course, along +z.
        tween::rotate(object(), {0, 0, 0}, kTurnSeconds).onComplete({this, [this] {
                                                                         // The runner may be hit during the half second of
                                                                         // the turn, and must then stay where it fell.
                                                                         if (!GameManager::instance->isOver()) {
                                                                             allowMove = true;
                                                                         }
                                                                     }});
    } else if (action == "end") {
        turnAround();
    }
}

void Runner::turnAround() {
    // A heading of 180 is the one it waited in, facing back towards the start.
    tween::rotate(object(), {0, 180, 0}, kTurnSeconds).onComplete({this, [this] { playAnimation(kDance); }});
}

void Runner::playAnimation(int animationId) {
    if (animationId == kDance) {
        // The number drawn is 1, 2 or 3, giving the name of one of the figure's dance states.
        animator->crossFade(fmt::format("Dance{}", Random::inclusive(1, kDances)), kFade);
    } else if (animationId == kDie) {
        animator->crossFade("Die", kFade);
    }
}

}  // namespace funfair::timed_run
