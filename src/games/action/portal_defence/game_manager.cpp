#include "games/action/portal_defence/game_manager.h"

#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/ui_manager.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::PortalGame {

void PortalGameManager::onFirstFrame() {
    portalUIManager->initialize(*this);
    player->initialize(*this);
    levelManager->initialize(*this);
    state = State::PLAYING;
}

void PortalGameManager::OnWin() {
    if (state == State::FINISH) return;
    ShellUi::instance->hideHome();
    setLevel(Level() + 1);
    state = State::FINISH;
    cheerAndReportWin();
}

void PortalGameManager::OnLose() {
    if (state == State::FINISH) return;
    ShellUi::instance->hideHome();
    state = State::FINISH;
    portalUIManager->die->setActive(true);
    onFinishGame();
    AudioController::instance->playOneShot("eff_lose");
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::PortalGame
