/*
 * Runs the rules of the marble level: which marble is in hand, how many are left, and whether the
 * level is won or lost. Each marble that comes to rest leads to CheckCountMarble, which asks
 * BallPit for a win and then ends the level or readies the next marble. Win and Lose share
 * isDecided, so one result stands per round, and each starts a timed ending kept in ending_.
 * initGame undoes all this for a new round, and relies on the places saved in onFirstFrame.
 */
#include "games/party/marbles/throw_marbles_controller.h"

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/camera_throw_marbles.h"
#include "games/party/marbles/drag_marble.h"
#include "games/party/marbles/keys.h"
#include "games/party/marbles/ui_throw_marbles.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Marbles {
namespace {

/// Every marble is this size while in play.
constexpr float kMarbleScale = 0.1f;
// Both endings bring up their panel 5 seconds after the result: a win waits 2 + 1.5 + 1.5, a loss
// 2 + 3.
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

void ThrowMarblesController::onCreate() {
    instance.set(*this);
}

void ThrowMarblesController::onFirstFrame() {
    // Saved before initGame moves anything, and only once, so that later rounds start from the
    // template's places and not from where the last round left off.
    savePositionGround = positionGround->position();
    savePositionMarble.clear();
    for (const auto& marble : arrPrefabMarble) savePositionMarble.push_back(marble->position());
    initGame();
}

void ThrowMarblesController::initGame() {
    // An ending still waiting from the last round would otherwise turn the player and show its
    // result panel in the new one.
    ending_.stop();
    isDecided = false;
    isDefeat = false;
    Idle();
    amountMarble = kReserve;
    // One before the first marble, since SetActiveMarblesPlayer steps the index before using it.
    indexMarble = -1;
    // Nonzero once Win has stored its mark. The shift is added to the saved place and not the
    // current one, so shifts don't pile up over rounds.
    if (countDiffThrowMarblesGame.get() != 0) {
        positionGround->setPosition(savePositionGround + Vec3(Random::range(kLeastShiftX, kMostShiftX), 0,
                                                              Random::range(kLeastShiftZ, kMostShiftZ)));
    }
    // Has to come before the screens' init below, which puts the first marble in hand; the other
    // way round, this loop would hide that marble again.
    for (std::size_t i = 0; i < arrPrefabMarble.size(); ++i) {
        Object& marble = *arrPrefabMarble[i];
        marble.setActive(false);
        marble.setPosition(savePositionMarble[i]);
        marble.get<DragMarble>()->ResetData();
    }
    AudioManager::instance->play("TugOfWarBgSound");
    uIThrowMarblesController->init();
}

void ThrowMarblesController::SetActiveMarblesPlayer() {
    // With no marble after this one the index stays on the last, so it remains valid for
    // arrPrefabMarble.
    if (indexMarble + 1 >= static_cast<int>(arrPrefabMarble.size())) return;
    ++indexMarble;
    Object& marble = *arrPrefabMarble[indexMarble];
    // Beside the spawn node, below the game, so that it goes with the game.
    marble.setParent(positionSpawn->parent(), Keep::LocalPose);
    // Taken after the change of parent, as the spawn node's local position only means the same
    // place under the same parent.
    marble.setLocalPosition(positionSpawn->localPosition());
    marble.setLocalScale(kMarbleScale);
    marble.setActive(true);
}

Ref<Object> ThrowMarblesController::marbleInHand() const {
    if (indexMarble < 0 || indexMarble >= static_cast<int>(arrPrefabMarble.size())) return {};
    const Ref<Object> marble = arrPrefabMarble[indexMarble];
    // A marble that has been thrown is no longer in hand, though it stays active while it rolls.
    return marble->isActive() && !marble->get<DragMarble>()->m_IsThrow ? marble : Ref<Object>();
}

void ThrowMarblesController::CheckCountMarble() {
    // A marble that comes to rest after the result changes nothing.
    if (isDecided) return;
    if (BallPit::instance->CheckWin()) {
        Win();
        CameraThrowMarbles::instance->MoveToTargetEndGame(kEndMoveRate);
        return;
    }
    // The reserve starts at 4, so four misses take it to 3, 2, 1 and 0 and each readies another
    // marble; the fifth takes it to -1 and the level ends.
    --amountMarble;
    if (amountMarble >= 0) {
        SetActiveMarblesPlayer();
        uIThrowMarblesController->SetImgMarbles(amountMarble);
        return;
    }
    CameraThrowMarbles::instance->MoveToTargetEndGame(kEndMoveRate);
    if (BallPit::instance->CheckWin())
        Win();
    else
        Lose();
}

void ThrowMarblesController::Win() {
    if (isDecided) return;
    isDecided = true;
    AudioManager::instance->stop();
    // Stored at once and not at the end of the routine, so a reset during the ending still leaves
    // the win recorded.
    countDiffThrowMarblesGame.set(1);
    ending_ = run(winning());
}

void ThrowMarblesController::Lose() {
    if (isDecided) return;
    isDecided = true;
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("AppError", 1);
    ending_ = run(losing());
}

Routine ThrowMarblesController::winning() {
    isDefeat = false;
    co_await seconds(kUntilShow);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Victory", 1);
    // Picks Dance1, Dance2 or Dance3, so the animator needs a state under each of these names.
    animatorPlayer->crossFade(fmt::format("Dance{}", Random::inclusive(1, 3)), kFade);
    turnPlayer(kWinTurn);
    co_await seconds(kUntilFireworks);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(kUntilWinPanel);
    uIThrowMarblesController->ShowPanelEndGame(true);
}

Routine ThrowMarblesController::losing() {
    isDefeat = true;
    co_await seconds(kUntilShow);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
    animatorPlayer->crossFade("Falling 2", kFade);
    turnPlayer(kLossTurn);
    co_await seconds(kUntilLossPanel);
    uIThrowMarblesController->ShowPanelEndGame(false);
}

void ThrowMarblesController::turnPlayer(Vec3 angles) {
    // A turn still running would compete with the new one for the same rotation.
    tween::kill(animatorPlayer->object());
    tween::rotateLocal(animatorPlayer->object(), angles, kTurnSeconds);
}

void ThrowMarblesController::Idle() {
    // Stopped before the angles are set, or a turn left from an ending would rotate the player
    // away from zero again.
    tween::kill(animatorPlayer->object());
    animatorPlayer->object().setLocalEuler(Vec3(0));
    animatorPlayer->crossFade("Idle", kFade);
}

}  // namespace funfair::Marbles
