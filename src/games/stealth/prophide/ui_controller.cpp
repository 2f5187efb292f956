/*
 * Gives the screens their controller and switches between them by name; starting play is a switch
 * to the in-game screen that hides the rest.
 */
#include "games/stealth/prophide/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "shell/shell.h"

namespace funfair::prophide {

void UIController::initialize(GameManager& manager) {
    if (homeButton) homeButton->onClick.add(this, [] { ShellUi::instance->backToMenu(); });
    // Set before the loop, so that a screen's initialize can already reach the manager through the
    // controller it is given.
    gameManager = &manager;
    for (const auto& screen : screens) screen->initialize(*this);
}

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, adAudioPlace);
}

void UIController::showScreen(ScreenName screenName, bool hideAll, bool /*showTopUI*/) {
    for (const auto& screen : screens) {
        if (screen->screenName == screenName) {
            screen->activate();
        } else if (hideAll) {
            screen->deactivate();
        }
    }
}

void UIController::startPlay() {
    showScreen(ScreenName::InGameScreen, true);
}

}  // namespace funfair::prophide
