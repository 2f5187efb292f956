/*
 * Takes a match from the start panel through its turns to a win or a loss. `SetInit` readies a
 * turn and starts the countdown that `onFrame` runs, and `ShowPanelEndGame` closes the turn, stops
 * the countdown and picks the routine that follows. A draw leads back to `SetInit` by way of
 * `ResetGame`, while a win or a loss sets `isDecided` and is reported after a wait. `hasResult`
 * guards a single turn and is cleared by the next; `isDecided` guards the level as a whole.
 */
#include "games/party/hand_game/ui_hand_game.h"

#include "engine/core/time.h"
#include "foundation/settings/game_resources.h"
#include "games/party/hand_game/camera_hand_game.h"
#include "games/party/hand_game/hand_game_controller.h"
#include "games/party/hand_game/keys.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/win_dance.h"

namespace funfair::HandGame {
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
    // The limit itself passes: 3600 s is used, 3601 s is not. The finite test catches NaN, for
    // which both comparisons are false.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > kLongestClock) return timeDownCheck.fallback;
    return seconds;
}

}  // namespace

void UIHandGameController::onCreate() {
    instance.set(*this);
    m_ButtonShowIngame->onClick.add(this, &UIHandGameController::startPlay);
}

void UIHandGameController::startPlay() {
    // `SetInit` hides this panel, so a repeated press is ignored and cannot refill the clock.
    if (!m_PanelMenuGame->isActive()) return;
    ShellUi::instance->inGameUi->close();
    SetInit(false);
}

void UIHandGameController::SetInit(bool isDraw) {
    // Only a new match refills the clock and clears the bonus. A turn after a draw at 45 s goes on
    // from 45 s.
    if (!isDraw) {
        timeRemaining = matchSeconds();
        BaseCheckHand::SPEED_BONUS_TIME = 0;
    }
    hasResult = false;
    timerIsRunning = true;
    m_PanelMenuGame->setActive(false);
    m_PanelInGame->setActive(true);
    HandGameController::instance->initGame();
    handCheckBot->init();
    handCheckPlayer->init();
}

void UIHandGameController::ActivePanelHand(bool isActive) {
    if (isActive) {
        handCheckPlayer->object().setActive(true);
        handCheckBot->Disable();
    } else {
        handCheckPlayer->DisablePanel();
        handCheckBot->object().setActive(true);
        handCheckBot->Enable();
    }
    if (turnText) turnText->text = isActive ? "STOP ON THE HAND THAT BEATS THE BOT'S!" : "THE BOT IS CHOOSING...";
    if (stopHint) stopHint->setActive(isActive);
}

void UIHandGameController::PlayerStopped() {
    if (turnText) turnText->text = "LET'S SEE WHO WINS...";
    if (stopHint) stopHint->setActive(false);
}

void UIHandGameController::onFrame() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        // The time can drop below zero here: 0.01 s less a frame of 0.02 s is -0.01 s. That frame
        // still draws the clock, and the next one reports the loss.
        timeRemaining -= Time::delta();
        m_TextTimeDownCheck->text = DisplayTime(timeRemaining);
        return;
    }
    ShowPanelEndGame(kLoss, true);
    Log::info("Time has run out!");
    timeRemaining = 0;
    timerIsRunning = false;
}

void UIHandGameController::ShowPanelEndGame(int _checkEndGame, bool twoLose) {
    // One result a turn, and none once the level is decided: a late press, or the clock running out while the hands
    // are being compared, must not report again.
    if (hasResult || isDecided) return;
    // Set before the routines start, so another call during their waits returns at once.
    hasResult = true;
    m_PanelInGame->setActive(false);
    timerIsRunning = false;
    handCheckBot->StopCheckHang();
    auto& game = *HandGameController::instance;
    auto& camera = *CameraHandGame::instance;
    switch (_checkEndGame) {
        case kLoss:
            isDecided = true;
            AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
            result_ = run(afterLoss());
            camera.MoveToTarget(false, kCameraRate);
            if (twoLose)
                game.TwoLose();
            else
                game.Lose();
            break;
        case kWin:
            isDecided = true;
            AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
            result_ = run(afterWin());
            GameResources::addResource(ResourceType::Gold, Random::below(kLeastGold, kMostGold), "checkendgame2", true,
                                       0);
            camera.MoveToTarget(false, kCameraRate);
            game.Win();
            break;
        // A draw leaves `isDecided` unset, so that the next turn can still give a result.
        default:
            result_ = run(afterDraw());
            game.Draw();
            // It adds up over draws in a row, 50 and then 100, until a new match clears it.
            BaseCheckHand::SPEED_BONUS_TIME += 50;
            break;
    }
}

Routine UIHandGameController::afterDraw() {
    co_await seconds(kUntilDrawPanel);
    m_PanelDraw->setActive(true);
    co_await seconds(kDrawPanelShown);
    m_PanelDraw->setActive(false);
    // `ResetGame` shows the start panel and `SetInit(true)` hides it straight after, so the next
    // turn begins without a press.
    ResetGame();
    SetInit(true);
}

Routine UIHandGameController::afterWin() {
    co_await seconds(kUntilFireworks);
    co_await fireworksThenWin(kUntilWinReport);
}

Routine UIHandGameController::afterLoss() {
    co_await seconds(kUntilLossReport);
    GameHost::instance->onLoseGame(false);
}

void UIHandGameController::ResetGame() {
    AudioManager::instance->play("TugOfWarBgSound");
    m_PanelMenuGame->setActive(true);
    m_PanelInGame->setActive(false);
    m_PanelDraw->setActive(false);
    ActivePanelHand(true);
    auto& game = *HandGameController::instance;
    game.Idle();
    game.initGame();
    CameraHandGame::instance->ResetCamera();
}

std::string UIHandGameController::DisplayTime(float t) {
    // The countdown's last step can be negative; it reads as zero.
    t = std::max(t, 0.0f);
    // Minutes do not wrap into hours: 3600 s reads 60:00:000.
    const int minutes = static_cast<int>(t / 60);
    const int wholeSeconds = static_cast<int>(t) % 60;
    const int thousandths = static_cast<int>(std::lround((t - std::floor(t)) * 1000));
    return fmt::format("{:02}:{:02}:{:03}", minutes, wholeSeconds, thousandths);
}

}  // namespace funfair::HandGame
