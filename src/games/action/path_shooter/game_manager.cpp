/*
 * Sets the game up, opens play from the menu state and closes it with a win or a loss. The shared
 * state moves from MENU to PLAYING to FINISH.
 */
#include "games/action/path_shooter/game_manager.h"

#include "games/action/path_shooter/data_manager.h"
#include "games/action/path_shooter/level_manager.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/screen_in_game.h"
#include "games/action/path_shooter/ui_manager.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::VanTorTab {

void VantorTabGameManager::onFirstFrame() {
    dataManager->initialize();
    player->initialize(*this);
    vantorTabUIManager->initialize(*this);
    levelManager->initialize(*this);
    gameState = GameState::MENU;
    AudioController::instance->playMusic("Theme");
    // Raised last, because the parts set up above must already be listening when the reset comes.
    onResetGame();
}

void VantorTabGameManager::StartGame() {
    if (gameState != GameState::MENU) return;
    gameState = GameState::PLAYING;
    onStartGame();
}

void VantorTabGameManager::OnWin() {
    ShellUi::instance->hideHome();
    gameState = GameState::FINISH;
    // The counter moves before the win is reported, so from then on it names the next level:
    // winning level 4 stores 5.
    setLevel(Level() + 1);
    cheerAndReportWin();
}

void VantorTabGameManager::OnLose() {
    ShellUi::instance->hideHome();
    gameState = GameState::FINISH;
    const Ref<ScreenInGame> screen = vantorTabUIManager->GetScreen<ScreenInGame>();
    screen->die->setActive(true);
    screen->hint->setActive(false);
    AudioController::instance->playOneShot("eff_lose");
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::VanTorTab
