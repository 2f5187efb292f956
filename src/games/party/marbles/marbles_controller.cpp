/*
 * Runs a level from its set-up to its result. `initGame` puts back the marbles, the target and the
 * player; `readyNextMarble` brings out one marble at a time, and a settled throw comes back
 * through `checkLanding`, which wins, hands out the next marble or loses. `LevelLife` holds
 * whether the level is decided, and either ending runs in `ending_`, so that a restart can stop
 * it.
 */
#include "games/party/marbles/marbles_controller.h"

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/drag_marble.h"
#include "games/party/marbles/keys.h"
#include "games/party/marbles/marbles_camera.h"
#include "games/party/marbles/marbles_screens.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::marbles {
namespace {

/// Every marble is this size while in play.
constexpr float kMarbleScale = 0.1f;
// The waits run one after another: a win's panel comes 2 + 1.5 + 1.5 = 5 seconds after the result,
// and a loss's 2 + 3 = 5.
constexpr float kUntilShow = 2;
constexpr float kTurnSeconds = 1;
constexpr float kUntilFireworks = 1.5f;
constexpr float kUntilWinPanel = 1.5f;
constexpr float kUntilLossPanel = 3;
constexpr float kEndMoveRate = 1;
const Vec3 kWinTurn(0, -120, 0);
const Vec3 kLossTurn(0, -160, 0);
constexpr float kFade = 0.15f;

}  // namespace

void MarblesController::onCreate() {
    instance.set(*this);
}

void MarblesController::onFirstFrame() {
    // Taken once, before the first `initGame`: measuring each shift from this start keeps the
    // shifts from adding up over replays.
    targetAreaStart = targetArea->position();
    marbleStarts.clear();
    for (const auto& marble : marbleObjects) marbleStarts.push_back(marble->position());
    initGame();
}

void MarblesController::initGame() {
    ending_.stop();
    // Played again without a new load, the level waits for its first touch once more; a reported one is the shell's.
    if (!LevelLife::instance->isReported()) LevelLife::instance->restart();
    isDefeated = false;
    idle();
    marblesLeft = kReserve;
    // One before the first, as `readyNextMarble` steps forward before it picks.
    marbleIndex = -1;
    // Read at each start, so a replay after the first win shifts the target even in the place
    // built for level 0.
    if (hasWonOnce.get() != 0) {
        targetArea->setPosition(targetAreaStart + Vec3(Random::range(kLeastShiftX, kMostShiftX), 0,
                                                       Random::range(kLeastShiftZ, kMostShiftZ)));
    }
    for (std::size_t i = 0; i < marbleObjects.size(); ++i) {
        Object& marble = *marbleObjects[i];
        marble.setActive(false);
        marble.setPosition(marbleStarts[i]);
        marble.get<DragMarble>()->resetMarble();
    }
    AudioManager::instance->play("TugOfWarBgSound");
    screens->init();
}

void MarblesController::readyNextMarble() {
    if (marbleIndex + 1 >= static_cast<int>(marbleObjects.size())) return;
    ++marbleIndex;
    Object& marble = *marbleObjects[marbleIndex];
    // Beside the spawn node, below the game, so that it goes with the game.
    marble.setParent(spawnPlace->parent(), Keep::LocalPose);
    // Both share a parent by now, so equal local positions put the marble on the spawn node.
    marble.setLocalPosition(spawnPlace->localPosition());
    marble.setLocalScale(kMarbleScale);
    marble.setActive(true);
}

Ref<Object> MarblesController::marbleInHand() const {
    if (marbleIndex < 0 || marbleIndex >= static_cast<int>(marbleObjects.size())) return {};
    const Ref<Object> marble = marbleObjects[marbleIndex];
    // A marble that is thrown or hidden is not in hand, so the answer is empty between a throw and
    // the next marble.
    return marble->isActive() && !marble->get<DragMarble>()->isThrown ? marble : Ref<Object>();
}

void MarblesController::checkLanding() {
    if (LevelLife::instance->isDecided()) return;
    if (BallPit::instance->checkWin()) {
        win();
        MarblesCamera::instance->moveToEndView(kEndMoveRate);
        return;
    }
    // The count may pass below zero: at 1, a miss leaves 0 and still brings out a marble; the next
    // miss leaves -1 and ends the level.
    --marblesLeft;
    if (marblesLeft >= 0) {
        readyNextMarble();
        screens->showReserve(marblesLeft);
        return;
    }
    MarblesCamera::instance->moveToEndView(kEndMoveRate);
    if (BallPit::instance->checkWin())
        win();
    else
        lose();
}

void MarblesController::win() {
    // A level already decided stops here, so a second result cannot start another ending.
    if (!LevelLife::instance->decide()) return;
    AudioManager::instance->stop();
    // Stored before the ending runs, so a restart during the celebration keeps the win.
    hasWonOnce.set(1);
    ending_ = run(winning());
}

void MarblesController::lose() {
    if (!LevelLife::instance->decide()) return;
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("AppError", 1);
    ending_ = run(losing());
}

Routine MarblesController::winning() {
    isDefeated = false;
    co_await seconds(kUntilShow);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Victory", 1);
    animatorPlayer->crossFade(fmt::format("Dance{}", Random::inclusive(1, 3)), kFade);
    turnPlayer(kWinTurn);
    co_await seconds(kUntilFireworks);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(kUntilWinPanel);
    screens->showResult(true);
}

Routine MarblesController::losing() {
    isDefeated = true;
    co_await seconds(kUntilShow);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
    animatorPlayer->crossFade("Falling 2", kFade);
    turnPlayer(kLossTurn);
    co_await seconds(kUntilLossPanel);
    screens->showResult(false);
}

void MarblesController::turnPlayer(Vec3 angles) {
    tween::kill(animatorPlayer->object());
    tween::rotateLocal(animatorPlayer->object(), angles, kTurnSeconds);
}

void MarblesController::idle() {
    // The turn must end first, or it would go on rotating the player after the reset to zero.
    tween::kill(animatorPlayer->object());
    animatorPlayer->object().setLocalEuler(Vec3(0));
    animatorPlayer->crossFade("Idle", kFade);
}

}  // namespace funfair::marbles
