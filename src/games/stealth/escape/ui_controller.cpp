#include "games/stealth/escape/ui_controller.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "shell/shell.h"

namespace funfair::Escape {

void UIController::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
    joystickObj->setActive(false);
    btnStart->pressed.add(this, [this](const ui::Pointer&) { OnStart(); });
    // The shell's home button goes home by itself.
    btnHome = MyUI::Instance->homeBtn;
}

void UIController::OnStart() {
    if (!handTutorial->isActive()) return;
    joystickObj->setActive(true);
    MyUI::Instance->ingameUI->Close();
    handTutorial->setActive(false);
    mapController->OnStart();
}

}  // namespace funfair::Escape
