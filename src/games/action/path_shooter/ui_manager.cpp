/*
 * Connects the game manager with the screens and popups, and passes a level reset on to the
 * in-game screen and the upgrade popup.
 */
#include "games/action/path_shooter/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/screen_in_game.h"
#include "games/action/path_shooter/upgrade_popup.h"

namespace funfair::VanTorTab {

void VantorTabUIManager::initialize(VantorTabGameManager& manager) {
    // Set first, because UpgradeBtn::initialize reads the player and the saved data through it.
    gameManager = manager;
    for (const auto& popup : popups) popup->initialize(*this);
    for (const auto& screen : screens) screen->initialize(*this);
    manager.onResetGame.add(this, &VantorTabUIManager::ResetUILevel);
    AdAudioHelper::show(canvas, posAudio);
}

void VantorTabUIManager::ResetUILevel() {
    GetScreen<ScreenInGame>()->ResetLevel();
    GetPopup<UpgradePopup>()->ResetLevel();
}

}  // namespace funfair::VanTorTab
