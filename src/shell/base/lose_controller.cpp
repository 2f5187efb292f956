/*
 * Wires the retry button to hide the panel first and then request the interstitial, one level
 * below normalLevel().
 */
#include "shell/base/lose_controller.h"

#include "shell/game_host.h"

namespace funfair {

void LoseController::onCreate() {
    if (!buttonRetry) return;
    buttonRetry->onClick.add(this, [this] {
        object().setActive(false);
        GameHost::instance->showAdsFull("retry_level_minigame", GameHost::normalLevel() - 1);
    });
}

}  // namespace funfair
