#include "games/stealth/escape/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "shell/shell.h"

namespace funfair::Escape {

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
    joystickObj->setActive(false);
    btnStart->onClick.add(this, &UIController::onStart);
    // The shell's home button goes home by itself.
    btnHome = ShellUi::instance->homeBtn;
}

void UIController::onStart() {
    if (!handTutorial->isActive()) return;
    joystickObj->setActive(true);
    ShellUi::instance->inGameUi->close();
    handTutorial->setActive(false);
    mapController->onStart();
}

}  // namespace funfair::Escape
