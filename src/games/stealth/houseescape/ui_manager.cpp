/*
 * Ties the screens to their game, then starts the audio ad.
 */
#include "games/stealth/houseescape/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/houseescape/game.h"

namespace funfair::houseescape {

void UIManager::initialize(GameManager& owner) {
    // Set first, so a screen can already reach it while initializing.
    manager = owner;
    for (const Ref<Screen>& screen : screens) screen->initialize(*this);
}

void UIManager::onFirstFrame() {
    AdAudioHelper::show(canvas, adAudioPlace);
}

}  // namespace funfair::houseescape
