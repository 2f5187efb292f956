/*
 * Wires the play button to the manager's start and clears the waiting screen, showing the first
 * hint only on level 1. `initialize` has to run before a press, since `OnPlay` uses the manager
 * stored there.
 */
#include "games/action/portal_defence/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "foundation/device/game_helper.h"
#include "games/action/portal_defence/game_manager.h"
#include "shell/shell.h"

namespace funfair::PortalGame {

void PortalUIManager::onEnable() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void PortalUIManager::initialize(PortalGameManager& gameManager) {
    gameManager_ = gameManager;
    die->setActive(false);
    playButton->onClick.add(this, &PortalUIManager::OnPlay);
}

void PortalUIManager::OnPlay() {
    // Play hides this object, so a repeated press stops here.
    if (!btnPlayObj->isActive()) return;
    gameManager_->StartGame();
    btnPlayObj->setActive(false);
    ShellUi::instance->inGameUi->closeText();
    if (otherGame) otherGame->setActive(false);
    if (PortalGameManager::Level() == 1) hand[0]->setActive(true);
    if (GameHelper::checkLevelXaDu()) AudioController::instance->playMusic("vantorImposter", 1, true);
}

}  // namespace funfair::PortalGame
