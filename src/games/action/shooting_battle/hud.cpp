/*
 * Runs the count before play and then the level's clock, one after the other in a single routine.
 * startCount sets the texts and starts counting; tickCount starts play when the count reaches
 * zero, and tickClock reports a win when the time does. Calling stopClock ends the routine at
 * whichever stage it has reached, so no win follows.
 */
#include "games/action/shooting_battle/hud.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/action/shooting_battle/shooting_battle.h"
#include "shell/shell.h"

namespace funfair::shooting_battle {
namespace {

constexpr Colour kGo{0, 1, 0, 1};
constexpr Colour kOver{1, 0, 0, 1};
constexpr float kFirstTick = 0.001f;

}  // namespace

std::string Hud::clockText(int seconds) {
    // 75 seconds give 01:15.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Hud::onCreate() {
    instance.set(*this);
    hint->setActive(false);
    countText->text.clear();
    homeButton = ShellUi::instance->homeButton;
}

void Hud::onFirstFrame() {
    AdAudioHelper::show(canvas, audioAdPlace);
}

void Hud::startCount(int second) {
    secondsLeft = second;
    countText->text = std::to_string(countSeconds);
    clock->text = clockText(secondsLeft);
    hint->setActive(true);
    ticking_ = run(counting());
}

void Hud::stopClock() {
    ticking_.stop();
}

Routine Hud::counting() {
    do {
        co_await seconds(1);
        tickCount();
    } while (countSeconds > 0);
    // The first tick falls almost at once after play starts, so a level of 30 seconds turns to
    // 00:29 straight away and is won about 29 seconds later.
    co_await seconds(kFirstTick);
    while (true) {
        tickClock();
        if (secondsLeft <= 0) break;
        co_await seconds(1);
    }
}

void Hud::tickCount() {
    countText->text = std::to_string(--countSeconds);
    if (countSeconds > 0) return;
    countText->colour = kGo;
    hint->setActive(false);
    countText->object().setActive(false);
    ShootingBattle::instance->startPlay();
}

void Hud::tickClock() {
    clock->text = clockText(std::max(--secondsLeft, 0));
    if (secondsLeft > 0) return;
    clock->colour = kOver;
    ShootingBattle::instance->win();
}

}  // namespace funfair::shooting_battle
