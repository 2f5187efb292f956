#include "shell/util/win_dance.h"

#include "foundation/device/game_helper.h"
#include "shell/shell.h"

namespace funfair {

Routine danceWithFireworks(Ref<Animator> animator) {
    animator->crossFade("Dance1", 0.1f);
    co_await seconds(1.5f);
    ShellUi::Instance->fxFireWork->setActive(true);
    co_await seconds(1.5f);
}

Routine fireworksThenWin(float delay) {
    ShellUi::Instance->fxFireWork->setActive(true);
    co_await seconds(delay);
    GameHost::Instance->onCompleteGame();
}

void cheerAndReportWin() {
    AudioController::Instance->stopAll();
    if (GameHelper::checkLevelXaDu()) AudioController::Instance->playOneShot("brumbleVantor");
    ShellUi::Instance->fxFireWork->setActive(true);
    GameHost::Instance->onCompleteGame();
}

}  // namespace funfair
