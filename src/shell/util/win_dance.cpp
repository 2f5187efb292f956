/*
 * Runs the end of a won level through the shared ShellUi, GameHost and AudioController instances,
 * which must exist by then. `danceWithFireworks` leaves the report of the win to its caller, while
 * the other two functions call `onCompleteGame` themselves.
 */
#include "shell/util/win_dance.h"

#include "foundation/device/game_helper.h"
#include "shell/shell.h"

namespace funfair {

Routine danceWithFireworks(Ref<Animator> animator) {
    animator->crossFade("Dance1", 0.1f);
    co_await seconds(1.5f);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1.5f);
}

Routine fireworksThenWin(float delay) {
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(delay);
    GameHost::instance->onCompleteGame();
}

void cheerAndReportWin() {
    // Stopping comes first, or it would cut off the cheer as well.
    AudioController::instance->stopAll();
    if (GameHelper::showsOptionalContent()) AudioController::instance->playOneShot("brumbleVantor");
    ShellUi::instance->fxFireWork->setActive(true);
    GameHost::instance->onCompleteGame();
}

}  // namespace funfair
