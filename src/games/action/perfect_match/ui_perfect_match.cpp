/*
 * Switches the start prompt and the countdown label on and off, where init brings up the prompt
 * and its button, and a tap hides both again and clears the manager's stop flag.
 */
#include "games/action/perfect_match/ui_perfect_match.h"

#include <cmath>

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/action/perfect_match/perfect_match_manager.h"
#include "shell/shell.h"

namespace funfair::FallGuys {

void UIPerfectMatch::onEnable() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void UIPerfectMatch::init() {
    playObj->setActive(true);
    m_TapToPlay->object().setActive(true);
}

void UIPerfectMatch::TapToPlay() {
    playObj->setActive(false);
    m_TapToPlay->object().setActive(false);
    ShellUi::instance->showBanner("uiperfectmatch");
    ShellUi::instance->inGameUi->closeText();
    PerfectMatchManager::instance->m_IsStopTime = false;
    // Until the first step.
    PerfectMatchManager::instance->m_Player->m_BgJoystickTest->setActive(true);
}

// The added one keeps the label off zero while time is not negative: 0.4 left gives 1.4 and reads
// 1, and so does 0.
void UIPerfectMatch::UpdateTimeChoosen(float time) {
    // Halves round up, so that 1.5 seconds left reads 3.
    m_TimeDownChoosen->text = fmt::format("{}", std::lround(time + 1));
}

void UIPerfectMatch::ShowTimeDownChoosen(bool isShow) {
    m_TimeDownChoosen->object().setActive(isShow);
}

}  // namespace funfair::FallGuys
