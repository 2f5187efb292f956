#include "games/action/portal_defence/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "foundation/device/game_helper.h"
#include "games/action/portal_defence/game_manager.h"
#include "shell/shell.h"

namespace funfair::PortalGame {

void PortalUIManager::onEnable() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void PortalUIManager::Initialize(PortalGameManager& gameManager) {
    gameManager_ = gameManager;
    die->setActive(false);
    playButton->onClick.add(this, &PortalUIManager::OnPlay);
}

void PortalUIManager::OnPlay() {
    if (!btnPlayObj->isActive()) return;
    gameManager_->StartGame();
    btnPlayObj->setActive(false);
    MyUI::Instance->ingameUI->closeTxt();
    if (otherGame) otherGame->setActive(false);
    if (PortalGameManager::Level() == 1) hand[0]->setActive(true);
    if (GameHelper::checkLvXaDu()) AudioController::Instance->PlayMusic("vantorImposter", 1, true);
}

}  // namespace funfair::PortalGame
