/*
 * Toggles the start prompt and the countdown label; onPlay begins the play by releasing the game's
 * turn clock, after init has put the prompt up.
 */
#include "games/action/perfect_match/hud.h"

#include <cmath>

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/action/perfect_match/perfect_match.h"
#include "shell/shell.h"

namespace funfair::perfect_match {

void Hud::onEnable() {
    AdAudioHelper::show(canvas, audioAdPlace);
}

void Hud::init() {
    startText->setActive(true);
    playButton->object().setActive(true);
}

void Hud::onPlay() {
    startText->setActive(false);
    playButton->object().setActive(false);
    ShellUi::instance->showBanner("uiperfectmatch");
    ShellUi::instance->inGameUi->closeText();
    // The turn timer counts down only while this is false, so no reveal comes before the tap.
    PerfectMatchGame::instance->isClockStopped = false;
    if (LevelLife::instance->isReady()) LevelLife::instance->start();
    // Until the first step.
    PerfectMatchGame::instance->player->hint->setActive(true);
}

// The last frame may pass a time just below zero: -0.1 gives lround(0.9), so the label still reads
// 1.
void Hud::showChooseTime(float time) {
    // Halves round up, so that 1.5 seconds left reads 3.
    chooseCountdown->text = fmt::format("{}", std::lround(time + 1));
}

void Hud::showChooseCountdown(bool isShow) {
    chooseCountdown->object().setActive(isShow);
}

}  // namespace funfair::perfect_match
