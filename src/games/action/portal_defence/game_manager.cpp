#include "games/action/portal_defence/game_manager.h"

#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/screens.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::portal_defence {

void PortalGameManager::onFirstFrame() {
    screens->Initialize(*this);
    player->Initialize(*this);
    levelManager->Initialize(*this);
    state = State::Playing;
}

void PortalGameManager::onWin() {
    if (state == State::Finished) return;
    MyUI::Instance->hideHome();
    SetLevel(Level() + 1);
    state = State::Finished;
    cheerAndReportWin();
}

void PortalGameManager::onLose() {
    if (state == State::Finished) return;
    MyUI::Instance->hideHome();
    state = State::Finished;
    screens->caughtOverlay->setActive(true);
    onFinishGame();
    AudioController::Instance->PlayOneShot("eff_lose");
    GameMaster::Instance->OnLoseGame(false);
}

}  // namespace funfair::portal_defence
