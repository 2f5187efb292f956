/*
 * Reads the held pointer while the level is in play and slides the runner between lanes, with
 * isPerforming as the lock that lets one slide finish before the next. die() shows the death and
 * then hands the loss to the manager.
 */
#include "games/action/run_away/runner.h"

#include "engine/input/input.h"
#include "games/action/run_away/game_manager.h"

namespace funfair::run_away {
namespace {

/// The outer lanes are at ±kLaneWidth: no further change is allowed beyond this.
constexpr float kOuterLimit = 3;
constexpr float kLaneChangeSeconds = 0.3f;
/// Of the pointer's movement in a frame, in the units of the mouse axis.
constexpr float kSwipe = 1;
constexpr float kFade = 0.1f;

}  // namespace

void Runner::initialize(GameManager& runAway) {
    manager = runAway;
    reset();
}

void Runner::reset() {
    laneChange.kill();
    // Cleared by hand, since the killed slide cannot be relied on to do it, and a lock left set
    // would block swipes.
    isPerforming = false;
    deathFx->object().setActive(false);
    animator->initialize();
    object().setEuler({0, 0, 0});
}

void Runner::onFrame() {
    if (!LevelLife::instance->isPlaying() || !Input::isHeld()) return;
    if (manager->ingameTutorial->isActive()) manager->ingameTutorial->setActive(false);
    const float swipe = Input::mouseAxis().x;
    // A drag kept up through a slide can change lane again as soon as the slide ends.
    if (swipe > kSwipe) {
        switchLane(true);
    } else if (swipe < -kSwipe) {
        switchLane(false);
    }
}

void Runner::switchLane(bool isLeft) {
    if (isPerforming) return;
    const float x = object().position().x;
    // The limit lies a little inside the outer lanes: at x = -3.5 a move to -x is refused, while
    // at 0 it goes ahead.
    if (isLeft ? x <= -kOuterLimit : x >= kOuterLimit) return;
    isPerforming = true;
    manager->sounds->playOneShot("Swipe");
    laneChange = tween::moveX(object(), x + (isLeft ? -kLaneWidth : kLaneWidth), kLaneChangeSeconds)
                     .ease(Ease::OutQuint)
                     .onComplete({this, [this] { isPerforming = false; }});
}

void Runner::die() {
    if (!LevelLife::instance->isPlaying()) return;
    deathFx->object().setActive(true);
    deathFx->play();
    animator->playState("Die", kFade);
    manager->endGame(false);
}

}  // namespace funfair::run_away
