#include "games/stealth/escape/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "shell/shell.h"

namespace funfair::escape {

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, audioAdPlace);
    stick->setActive(false);
    startArea->pressed.add(this, [this](const ui::Pointer&) { onStart(); });
    // The shell's home button goes home by itself.
    homeButton = ShellUi::instance->homeButton;
}

void UIController::onStart() {
    if (!hint->isActive()) return;
    stick->setActive(true);
    ShellUi::instance->inGameUi->close();
    hint->setActive(false);
    mapController->onStart();
}

}  // namespace funfair::escape
