/*
 * Drives a match from the play button to its report. `beginTurn` resets the controller and both
 * dials and starts the clock, `onFrame` counts it down, and `showResult` takes the first result,
 * from the comparison of hands or from the clock. A win or a loss ends the level after a wait; a
 * draw waits, resets the scene and begins another turn with the clock and the speed bonus carried
 * on. `hasResult` and `LevelLife` together keep a second result out.
 */
#include "games/party/hand_game/hand_game_screens.h"

#include "engine/core/time.h"
#include "foundation/settings/game_resources.h"
#include "games/party/hand_game/hand_game_controller.h"
#include "games/party/hand_game/keys.h"
#include "games/party/hand_game/table_camera.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/win_dance.h"

namespace funfair::hand_game {
namespace {

constexpr float kUntilDrawPanel = 0.5f;
constexpr float kDrawPanelShown = 2;
constexpr float kUntilFireworks = 1.5f;
constexpr float kUntilWinReport = 1.5f;
constexpr float kUntilLossReport = 3;
constexpr float kCameraRate = 0.75f;
constexpr int kLeastGold = 1000000;
constexpr int kMostGold = 5000000;
constexpr float kLongestClock = 3600;

/// The match clock's length; one that damage made unusable is the usual 120 s.
float matchSeconds() {
    const float seconds = timeDownCheck.get();
    // Exactly 3600 s is still accepted; 0, -5, 3601 and NaN give the fallback. NaN needs the
    // finite test, since both comparisons are false for it.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > kLongestClock) return timeDownCheck.fallback;
    return seconds;
}

}  // namespace

void HandGameScreens::onCreate() {
    instance.set(*this);
    playButton->onClick.add(this, &HandGameScreens::startPlay);
}

void HandGameScreens::startPlay() {
    // `beginTurn` hides the start screen, so a second press finds it inactive and cannot restart
    // the clock.
    if (!startScreen->isActive()) return;
    ShellUi::instance->inGameUi->close();
    beginTurn(false);
}

void HandGameScreens::beginTurn(bool isDraw) {
    // After a draw the clock goes on from where it stood, and the bonus stays.
    if (!isDraw) {
        timeRemaining = matchSeconds();
        HandDial::speedBonus = 0;
    }
    hasResult = false;
    if (LevelLife::instance->isReady()) LevelLife::instance->start();
    timerIsRunning = true;
    startScreen->setActive(false);
    inPlay->setActive(true);
    // This must come before the dials: it sets the difficulty that their `init` reads, and it
    // activates the bot's side, whose `onEnable` would cancel a routine already started.
    HandGameController::instance->initGame();
    botDial->init();
    playerDial->init();
}

void HandGameScreens::showPlayerTurn(bool isActive) {
    if (isActive) {
        playerDial->object().setActive(true);
        botDial->hideBar();
    } else {
        playerDial->hidePanel();
        botDial->object().setActive(true);
        botDial->showBar();
    }
    if (turnText) turnText->text = isActive ? "STOP ON THE HAND THAT BEATS THE BOT'S!" : "THE BOT IS CHOOSING...";
    if (stopHint) stopHint->setActive(isActive);
}

void HandGameScreens::playerStopped() {
    if (turnText) turnText->text = "LET'S SEE WHO WINS...";
    if (stopHint) stopHint->setActive(false);
}

void HandGameScreens::onFrame() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        // The frame that passes zero still draws the clock, as 00:00:000, and the loss follows on
        // the next frame.
        timeRemaining -= Time::delta();
        clock->text = displayTime(timeRemaining);
        return;
    }
    showResult(kLoss, true);
    Log::info("Time has run out!");
    timeRemaining = 0;
    timerIsRunning = false;
}

void HandGameScreens::showResult(int result, bool isByClock) {
    // One result a turn, and none once the level is decided: a late press, or the clock running out while the hands
    // are being compared, must not report again.
    if (hasResult || LevelLife::instance->isDecided()) return;
    const bool isEnd = result != kDraw;
    // A win or a loss has to claim the level first; if that is refused, the turn is left as it
    // was. A draw leaves the level undecided.
    if (isEnd && !LevelLife::instance->decide()) return;
    hasResult = true;
    inPlay->setActive(false);
    timerIsRunning = false;
    // When the clock runs out during the bot's turn, its routine would otherwise go on to bring up
    // the player's side.
    botDial->stopBot();
    auto& game = *HandGameController::instance;
    auto& camera = *TableCamera::instance;
    switch (result) {
        case kLoss:
            AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
            result_ = run(afterLoss());
            camera.moveToEnd(false, kCameraRate);
            if (isByClock)
                game.bothLose();
            else
                game.lose();
            break;
        case kWin:
            AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
            result_ = run(afterWin());
            GameResources::addResource(ResourceType::Gold, Random::below(kLeastGold, kMostGold), "checkendgame2", true,
                                       0);
            camera.moveToEnd(false, kCameraRate);
            game.win();
            break;
        default:
            result_ = run(afterDraw());
            game.draw();
            // The next `init` reads this: at Easy, two draws give 150 + 100 = 250 degrees per
            // second.
            HandDial::speedBonus += 50;
            break;
    }
}

Routine HandGameScreens::afterDraw() {
    co_await seconds(kUntilDrawPanel);
    drawNotice->setActive(true);
    co_await seconds(kDrawPanelShown);
    drawNotice->setActive(false);
    // The start screen that this brings up is hidden again at once by `beginTurn`, so no press is
    // needed after a draw.
    resetGame();
    beginTurn(true);
}

Routine HandGameScreens::afterWin() {
    co_await seconds(kUntilFireworks);
    co_await fireworksThenWin(kUntilWinReport);
}

Routine HandGameScreens::afterLoss() {
    co_await seconds(kUntilLossReport);
    GameHost::instance->onLoseGame(false);
}

void HandGameScreens::resetGame() {
    AudioManager::instance->play("TugOfWarBgSound");
    startScreen->setActive(true);
    inPlay->setActive(false);
    drawNotice->setActive(false);
    showPlayerTurn(true);
    auto& game = *HandGameController::instance;
    game.idle();
    game.initGame();
    TableCamera::instance->resetCamera();
}

std::string HandGameScreens::displayTime(float t) {
    // Rounded once, to whole thousandths, so that a fraction that rounds up carries into the seconds: 117.9996 s
    // reads 01:58:000, never 01:57:1000.
    const long thousandths = std::lround(std::max(t, 0.0f) * 1000.0f);
    const long seconds = thousandths / 1000;
    return fmt::format("{:02}:{:02}:{:03}", seconds / 60, seconds % 60, thousandths % 1000);
}

}  // namespace funfair::hand_game
