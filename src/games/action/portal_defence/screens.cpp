/*
 * Switches the words and hints at the moments play reaches them. The game manager initializes it
 * on the first frame, onPlay starts the level on a click, and the player calls onPairPlaced when a
 * round of portals is complete.
 */
#include "games/action/portal_defence/screens.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "foundation/device/game_helper.h"
#include "games/action/portal_defence/game_manager.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::portal_defence {

void Screens::onEnable() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void Screens::initialize(PortalGameManager& gameManager) {
    gameManager_ = gameManager;
    caughtOverlay->setActive(false);
    if (moveHint) moveHint->setActive(false);
    playButton->onClick.add(this, &Screens::onPlay);
}

void Screens::onPlay() {
    // A click after the button has been hidden must not start the level a second time.
    if (!playButtonObject->isActive()) return;
    LevelLife::instance->start();
    gameManager_->startGame();
    playButtonObject->setActive(false);
    ShellUi::instance->inGameUi->closeText();
    if (startWords) startWords->setActive(false);
    // Only the first level points at the floor; Tutorial moves on from this hint to hand[1].
    if (PortalGameManager::storedLevel() == 1) hand[0]->setActive(true);
    if (GameHelper::showsOptionalContent()) AudioController::instance->playMusic("vantorImposter", 1, true);
}

void Screens::onPairPlaced() {
    // Each later round of the pair calls this again, so the flag keeps the hint to one showing.
    if (hasShownMoveHint_ || !moveHint) return;
    hasShownMoveHint_ = true;
    moveHint->setActive(true);
    after(kMoveHintSeconds, [this] { moveHint->setActive(false); });
}

}  // namespace funfair::portal_defence
