/*
 * Drives the level's two counts from one routine: counting() takes timeStart to zero, where
 * CountDownStart() starts the game, then takes countDown to zero, where CountDown() reports the
 * win. StopCountDown() ends that routine at whichever count it has reached.
 */
#include "games/action/shooting_battle/sb_ui_ctrl.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/action/shooting_battle/shooting_battle.h"
#include "shell/shell.h"

namespace funfair::SB {
namespace {

constexpr Colour kGo{0, 1, 0, 1};
constexpr Colour kOver{1, 0, 0, 1};
constexpr float kFirstTick = 0.001f;

}  // namespace

// Minutes are not carried over into hours, and both parts are padded to two digits: 75 gives
// 01:15.
std::string UICtrl::clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UICtrl::onCreate() {
    instance.set(*this);
    handTutorial->setActive(false);
    timeStartTxt->text.clear();
    btnHome = ShellUi::instance->homeBtn;
}

void UICtrl::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void UICtrl::StartCountDown(int second) {
    countDown = second;
    timeStartTxt->text = std::to_string(timeStart);
    timeTxt->text = clockText(countDown);
    handTutorial->setActive(true);
    ticking = run(counting());
}

void UICtrl::StopCountDown() {
    ticking.stop();
}

Routine UICtrl::counting() {
    do {
        co_await seconds(1);
        CountDownStart();
    } while (timeStart > 0);
    // The clock drops by one almost as soon as play starts: a count of 20 shows 00:19 after 0.001
    // seconds and reaches zero 19 seconds later.
    co_await seconds(kFirstTick);
    while (true) {
        CountDown();
        if (countDown <= 0) break;
        co_await seconds(1);
    }
}

void UICtrl::CountDownStart() {
    timeStartTxt->text = std::to_string(--timeStart);
    if (timeStart > 0) return;
    timeStartTxt->colour = kGo;
    handTutorial->setActive(false);
    timeStartTxt->object().setActive(false);
    ShootingBattle::instance->OnStartGame();
}

void UICtrl::CountDown() {
    timeTxt->text = clockText(std::max(--countDown, 0));
    if (countDown > 0) return;
    timeTxt->colour = kOver;
    ShootingBattle::instance->OnGameWin();
}

}  // namespace funfair::SB
