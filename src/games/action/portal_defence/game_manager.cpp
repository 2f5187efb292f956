#include "games/action/portal_defence/game_manager.h"

#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/screens.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::portal_defence {

void PortalGameManager::onFirstFrame() {
    screens->initialize(*this);
    player->initialize(*this);
    levelManager->initialize(*this);
}

void PortalGameManager::onWin() {
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    setLevel(storedLevel() + 1);
    cheerAndReportWin();
}

void PortalGameManager::onLose() {
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    screens->caughtOverlay->setActive(true);
    onFinishGame();
    AudioController::instance->playOneShot("eff_lose");
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::portal_defence
