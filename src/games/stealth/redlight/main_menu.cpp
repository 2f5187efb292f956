/*
 * Starts the race when Play is clicked, then switches the menu's object off.
 */
#include "games/stealth/redlight/main_menu.h"

#include "games/stealth/redlight/game_manager.h"

namespace funfair::HideAndSeek {

void MainMenu::OnPlayGame() {
    GameManager::instance->OnStartGame();
    object().setActive(false);
}

}  // namespace funfair::HideAndSeek
