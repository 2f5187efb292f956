#include "games/action/portal_defence/game_manager.h"

#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/screens.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::portal_defence {

void PortalGameManager::onFirstFrame() {
    screens->initialize(*this);
    player->initialize(*this);
    levelManager->initialize(*this);
    state = State::Playing;
}

void PortalGameManager::onWin() {
    if (state == State::Finished) return;
    ShellUi::Instance->hideHome();
    setLevel(Level() + 1);
    state = State::Finished;
    cheerAndReportWin();
}

void PortalGameManager::onLose() {
    if (state == State::Finished) return;
    ShellUi::Instance->hideHome();
    state = State::Finished;
    screens->caughtOverlay->setActive(true);
    onFinishGame();
    AudioController::Instance->playOneShot("eff_lose");
    GameHost::Instance->onLoseGame(false);
}

}  // namespace funfair::portal_defence
