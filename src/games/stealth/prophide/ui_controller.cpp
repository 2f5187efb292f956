#include "games/stealth/prophide/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "shell/shell.h"

namespace funfair::HN {

void UIController::initialize(GameManager& manager) {
    if (btnHome) btnHome->onClick.add(this, [] { ShellUi::instance->backToMenu(); });
    gameManager = &manager;
    for (const auto& screen : screens) screen->initialize(*this);
}

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void UIController::ActiveScreen(ScreenName screenName, bool hideAll, bool /*showTopUI*/) {
    for (const auto& screen : screens) {
        if (screen->screenName == screenName) {
            screen->activate();
        } else if (hideAll) {
            screen->deactivate();
        }
    }
}

void UIController::StartGame() {
    ActiveScreen(ScreenName::InGameScreen, true);
}

}  // namespace funfair::HN
