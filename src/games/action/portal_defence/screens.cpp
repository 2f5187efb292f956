#include "games/action/portal_defence/screens.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "foundation/device/game_helper.h"
#include "games/action/portal_defence/game_manager.h"
#include "shell/shell.h"

namespace funfair::portal_defence {

void Screens::onEnable() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void Screens::Initialize(PortalGameManager& gameManager) {
    gameManager_ = gameManager;
    caughtOverlay->setActive(false);
    playButton->onClick.add(this, &Screens::OnPlay);
}

void Screens::OnPlay() {
    if (!playButtonObject->isActive()) return;
    gameManager_->startGame();
    playButtonObject->setActive(false);
    MyUI::Instance->ingameUI->closeTxt();
    if (startWords) startWords->setActive(false);
    if (PortalGameManager::Level() == 1) hand[0]->setActive(true);
    if (GameHelper::checkLvXaDu()) AudioController::Instance->PlayMusic("vantorImposter", 1, true);
}

}  // namespace funfair::portal_defence
