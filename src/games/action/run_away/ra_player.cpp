/*
 * Turns sideways swipes into lane changes, one at a time, and reports the runner's death to the
 * manager. Input counts only while the level is in play and the pointer is held.
 */
#include "games/action/run_away/ra_player.h"

#include "engine/input/input.h"
#include "games/action/run_away/run_away.h"

namespace funfair::RA {
namespace {

/// The outer lanes are at ±kLaneWidth: no further change is allowed beyond this.
constexpr float kOuterLimit = 3;
constexpr float kLaneChangeSeconds = 0.3f;
/// Of the pointer's movement in a frame, in the units of the mouse axis.
constexpr float kSwipe = 1;
constexpr float kFade = 0.1f;

}  // namespace

void RAPlayer::initialize(RunAway& runAway) {
    manager = runAway;
    ResetPlayer();
}

void RAPlayer::ResetPlayer() {
    // A slide left running would go on pulling x after the manager has put the player back at the
    // start.
    laneChange.kill();
    isPerforming = false;
    deadObj->object().setActive(false);
    animator->initialize();
    object().setEuler({0, 0, 0});
}

void RAPlayer::onFrame() {
    if (manager->gameState != GameState::Playing || !Input::isHeld()) return;
    if (manager->ingameTutorial->isActive()) manager->ingameTutorial->setActive(false);
    const float swipe = Input::mouseAxis().x;
    // The camera faces the runner, so a swipe to the right of the screen means -x, which is
    // isLeft.
    if (swipe > kSwipe) {
        SwitchLane(true);
    } else if (swipe < -kSwipe) {
        SwitchLane(false);
    }
}

void RAPlayer::SwitchLane(bool isLeft) {
    // Keeps the start of a change on a lane: a second one begun at x = -1 would end at -4.5, off
    // the track's lanes.
    if (isPerforming) return;
    const float x = object().position().x;
    if (isLeft ? x <= -kOuterLimit : x >= kOuterLimit) return;
    isPerforming = true;
    manager->sounds->playOneShot("Swipe");
    laneChange = tween::moveX(object(), x + (isLeft ? -kLaneWidth : kLaneWidth), kLaneChangeSeconds)
                     .ease(Ease::OutQuint)
                     .onComplete({this, [this] { isPerforming = false; }});
}

void RAPlayer::Die() {
    // A second bite after the end is ignored here.
    if (manager->gameState != GameState::Playing) return;
    deadObj->object().setActive(true);
    deadObj->play();
    animator->PlayAnimation("Die", kFade);
    manager->EndGame(false);
}

}  // namespace funfair::RA
