#include "games/stealth/redlight/timer.h"

#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "shell/util/clock_figures.h"

namespace funfair::HideAndSeek {
namespace {

// How long before the end of their phase these happen.
constexpr float kFillLead = 0.3f;
constexpr float kRedLabelLead = 0.25f;
constexpr float kTurnBackLead = 0.1f;

constexpr float kRedDigitsBelow = 10;
constexpr float kCountdownBelow = 3;

}  // namespace

void Timer::StartTiming() {
    totalTime = difficulty().timeLimit + (isStart ? 0 : totalTime);
    isStart = true;
    face->setActive(true);
    source->stop();
    ChangeState(false);
    ResetTime(0);
}

void Timer::ResetTime(int idx) {
    GameManager::instance->OnAIUpdateMoving();
    GameManager::instance->speed = 1;
    LevelManager::instance->annabelleDoll->chooseSong(idx);
    stateLockAt = Gaze::Away;
    moveTime = moveStateTimes[idx];
    killTime = killStateTime;
}

void Timer::onFrame() {
    if (!LevelLife::instance->isPlaying()) return source->stop();
    if (!isStart) return;
    moveTime > 0 ? countGreen() : countRed();
    countLimit();
    showTime();
}

void Timer::countGreen() {
    if (moveTime < LevelManager::kWarningSeconds && stateLockAt == Gaze::Away) {
        stateLockAt = Gaze::Looking;
        LevelManager::instance->OnLockAt();
    }
    moveTime -= Time::delta();

    const float span = moveStateTime / GameManager::instance->speed;
    if (moveTime >= span - kFillLead) return;
    fillImage->fillAmount = maths::clamp01(1 - (moveTime - kFillLead) / span);
    if (moveTime <= kRedLabelLead) ChangeState(true);
}

void Timer::countRed() {
    if (killTime <= 0) {
        ResetTime(Random::below(0, std::ssize(moveStateTimes)));
        ChangeState(false);
        return;
    }
    if (killTime < kTurnBackLead && stateLockAt == Gaze::Looking) {
        stateLockAt = Gaze::TurningBack;
        LevelManager::instance->OnUnlookAt(false);
    }
    killTime -= Time::delta();
}

void Timer::countLimit() {
    totalTime -= Time::delta();
    if (totalTime < 0) {
        LevelManager::instance->KillPlayer();
        GameManager::instance->isOutOfTime = true;
        totalTime = 0;
    }
    const bool isRunningOut = totalTime < kCountdownBelow;
    if (isRunningOut != source->isPlaying()) isRunningOut ? source->play() : source->stop();
}

void Timer::showTime() {
    showClock(*timeText, *timeTick, totalTime, 100);
    timeText->colour = twoDots->colour = timeTick->colour = totalTime < kRedDigitsBelow ? colours::red : colours::white;
}

void Timer::ChangeState(bool isRed) {
    if (std::exchange(isRedState, isRed) == isRed) return;
    if (!isRed) fillImage->fillAmount = 0;
    run(flipLabel(isRed));
}

Routine Timer::flipLabel(bool isRed) {
    co_await tween::scaleY(*colorText->object().parent(), 0, isRed ? 0.14f : 0.125f).ease(Ease::OutCirc);
    // Found again after the wait, as a reference is not kept across one.
    Object& plate = *colorText->object().parent();
    colorText->text = isRed ? "RED LIGHT" : "GREEN LIGHT";
    plate.get<ui::Image>()->colour = isRed ? redPlate : greenPlate;
    for (const auto& decoration : colorText->object().children()) decoration->setActive(isRed);
    tween::scaleY(plate, 1, isRed ? 0.09f : 0.075f).ease(Ease::OutCirc).delay(0.03f);
}

}  // namespace funfair::HideAndSeek
