/*
 * Hides the panel on retry before asking GameMaster for the interstitial, with normalLevel() less
 * one as the level.
 */
#include "shell/base/lose_ctr.h"

#include "shell/game_master.h"

namespace funfair {

void LoseCtr::onCreate() {
    if (!btnRetry) return;
    btnRetry->onClick.add(this, [this] {
        object().setActive(false);
        GameMaster::Instance->ShowAdsFull("retry_level_minigame", GameMaster::normalLevel() - 1);
    });
}

}  // namespace funfair
