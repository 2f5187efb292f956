#include "games/action/portal_defence/game_manager.h"

#include "foundation/device/game_helper.h"
#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/ui_manager.h"
#include "shell/shell.h"

namespace funfair::PortalGame {

void PortalGameManager::onFirstFrame() {
    portalUIManager->Initialize(*this);
    player->Initialize(*this);
    levelManager->Initialize(*this);
    state = State::PLAYING;
}

void PortalGameManager::OnWin() {
    if (state == State::FINISH) return;
    hideHome();
    SetLevel(Level() + 1);
    state = State::FINISH;
    AudioController::Instance->StopAll();
    if (GameHelper::checkLvXaDu()) AudioController::Instance->PlayOneShot("brumbleVantor");
    MyUI::Instance->fxFireWork->setActive(true);
    GameMaster::Instance->OnCompleteGame();
}

void PortalGameManager::OnLose() {
    if (state == State::FINISH) return;
    hideHome();
    state = State::FINISH;
    portalUIManager->die->setActive(true);
    onFinishGame();
    AudioController::Instance->PlayOneShot("eff_lose");
    GameMaster::Instance->OnLoseGame(false);
}

void PortalGameManager::hideHome() {
    MyUI::Instance->homeBtn->object().setActive(false);
}

}  // namespace funfair::PortalGame
