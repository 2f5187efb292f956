#include "shell/util/win_dance.h"

#include "foundation/device/game_helper.h"
#include "shell/shell.h"

namespace funfair {

Routine danceWithFireworks(Ref<Animator> animator) {
    animator->crossFade("Dance1", 0.1f);
    co_await seconds(1.5f);
    MyUI::Instance->fxFireWork->setActive(true);
    co_await seconds(1.5f);
}

Routine fireworksThenWin(float delay) {
    MyUI::Instance->fxFireWork->setActive(true);
    co_await seconds(delay);
    GameMaster::Instance->OnCompleteGame();
}

void cheerAndReportWin() {
    AudioController::Instance->StopAll();
    if (GameHelper::checkLvXaDu()) AudioController::Instance->PlayOneShot("brumbleVantor");
    MyUI::Instance->fxFireWork->setActive(true);
    GameMaster::Instance->OnCompleteGame();
}

}  // namespace funfair
