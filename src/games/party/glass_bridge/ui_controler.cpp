/*
 * Drives the countdown of a level and the loss that follows it. The first frame derives the
 * playing time and the collapse time from the stored number of pairs; after that, onFrame does
 * nothing until OnTime is set. While time is left it redraws the clock, and afterwards timeUp
 * starts the collapse, kills the player and finally reports the defeat.
 */
#include "games/party/glass_bridge/ui_controler.h"

#include "games/party/glass_bridge/bot_controller.h"
#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/player_manager.h"
#include "games/party/glass_bridge/set_up_bridge.h"
#include "shell/util/clock_figures.h"

namespace funfair::Bridge {

void UiControler::onCreate() {
    instance.set(*this);
    BntPlay->onClick.add(this, &UiControler::StartGame);
    TimeOn->setActive(false);
}

void UiControler::onFirstFrame() {
    const auto pairs = static_cast<float>(SetUpBridge::glassCount());
    timePlay = pairs * kSecondsPerPair;
    TimeBreak = pairs * kBreakPerPair;
    showTime();
}

void UiControler::StartGame() {
    GlassBridge& game = *GlassBridge::instance;
    if (game.booster->isWheelOpen() || !game.UIMenu->isActive()) return;
    game.OnClickPlay();
    playObj->setActive(false);
}

void UiControler::onFrame() {
    if (!OnTime) return;
    timePlay -= Time::delta();
    if (timePlay > 0) return showTime();
    timeUp();
}

void UiControler::showTime() {
    showClock(*textSecond, *textTick, timePlay, 100);
}

void UiControler::TimeEnd() {
    textTick->text = "00";
}

void UiControler::timeUp() {
    textSecond->text = "00";
    TimeBreak -= Time::delta();
    // For 5 pairs TimeBreak starts at 1 and the branch holds until it is below -0.2, about 1.2 s
    // in all. startBreaking ignores repeated calls, while PlayerDie needs the flag to run once.
    if (TimeBreak >= kBreakAfter) {
        SetUpBridge::instance->startBreaking();
        if (!std::exchange(hasShotPlayer_, true)) PlayerManager::instance->PlayerDie();
        return;
    }
    OnTime = false;
    if (isFail) return;
    isFail = true;
    PlayerManager& player = *PlayerManager::instance;
    player.isFail = true;
    GlassBridge& game = *GlassBridge::instance;
    if (player.isWin || game.isDefeat) return;
    game.isDefeat = true;
    game.OnLose();
}

}  // namespace funfair::Bridge
