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
    dataManager->Initialize();
    player->Initialize(*this);
    vantorTabUIManager->Initialize(*this);
    levelManager->Initialize(*this);
    gameState = GameState::MENU;
    AudioController::Instance->PlayMusic("Theme");
    onResetGame();
}

void VantorTabGameManager::StartGame() {
    if (gameState != GameState::MENU) return;
    gameState = GameState::PLAYING;
    onStartGame();
}

void VantorTabGameManager::OnWin() {
    MyUI::Instance->hideHome();
    gameState = GameState::FINISH;
    SetLevel(Level() + 1);
    cheerAndReportWin();
}

void VantorTabGameManager::OnLose() {
    MyUI::Instance->hideHome();
    gameState = GameState::FINISH;
    const Ref<ScreenInGame> screen = vantorTabUIManager->GetScreen<ScreenInGame>();
    screen->die->setActive(true);
    screen->hint->setActive(false);
    AudioController::Instance->PlayOneShot("eff_lose");
    GameMaster::Instance->OnLoseGame(false);
}

}  // namespace funfair::VanTorTab
