/*
 * Runs the level's clock from the first frame to the loss by time-out. The number of pairs sizes
 * both timers, and the play button only passes the start on to the game manager: the clock moves
 * while isTimeRunning is set. Once timePlay is spent, onFrame goes to timeUp, which drains
 * breakSeconds while the bridge breaks and then settles the loss.
 */
#include "games/party/glass_bridge/screens.h"

#include "games/party/glass_bridge/bots.h"
#include "games/party/glass_bridge/bridge.h"
#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/player.h"
#include "shell/util/clock_figures.h"

namespace funfair::glass_bridge {

void Screens::onCreate() {
    instance.set(*this);
    playButton->onClick.add(this, &Screens::startGame);
    timeShown->setActive(false);
}

void Screens::onFirstFrame() {
    const auto pairs = static_cast<float>(Bridge::pairCount());
    timePlay = pairs * kSecondsPerPair;
    breakSeconds = pairs * kBreakPerPair;
    showTime();
}

void Screens::startGame() {
    GameManager& game = *GameManager::instance;
    if (game.booster->isWheelOpen() || !game.startScreen->isActive()) return;
    game.onClickPlay();
    playButtonHand->setActive(false);
}

void Screens::onFrame() {
    if (!isTimeRunning) return;
    timePlay -= Time::delta();
    if (timePlay > 0) return showTime();
    timeUp();
}

void Screens::showTime() {
    showClock(*textSecond, *textTick, timePlay, 100);
}

void Screens::timeEnd() {
    textTick->text = "00";
}

void Screens::timeUp() {
    textSecond->text = "00";
    breakSeconds -= Time::delta();
    // Six pairs give 1.2 s here, so this branch runs for about 1.4 s, until the value falls below
    // -0.2. It is entered each frame, hence the flag that lets the player fall once.
    if (breakSeconds >= kBreakAfter) {
        Bridge::instance->startBreaking();
        if (!std::exchange(hasShotPlayer_, true)) Player::instance->onFallen();
        return;
    }
    isTimeRunning = false;
    if (isFail) return;
    isFail = true;
    Player& player = *Player::instance;
    player.isFail = true;
    GameManager& game = *GameManager::instance;
    // A win or a defeat that already stands is kept.
    if (player.isWin || game.isDefeat) return;
    game.isDefeat = true;
    game.onLose();
}

}  // namespace funfair::glass_bridge
