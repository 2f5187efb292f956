#include "games/action/portal_defence/game_manager.h"

#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/ui_manager.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::PortalGame {

void PortalGameManager::onFirstFrame() {
    portalUIManager->Initialize(*this);
    player->Initialize(*this);
    levelManager->Initialize(*this);
    state = State::PLAYING;
}

void PortalGameManager::OnWin() {
    if (state == State::FINISH) return;
    MyUI::Instance->hideHome();
    SetLevel(Level() + 1);
    state = State::FINISH;
    cheerAndReportWin();
}

void PortalGameManager::OnLose() {
    if (state == State::FINISH) return;
    MyUI::Instance->hideHome();
    state = State::FINISH;
    portalUIManager->die->setActive(true);
    onFinishGame();
    AudioController::Instance->PlayOneShot("eff_lose");
    GameMaster::Instance->OnLoseGame(false);
}

}  // namespace funfair::PortalGame
