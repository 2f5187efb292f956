#include "games/party/hand_game/hand_game_controller.h"

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "games/party/hand_game/keys.h"
#include "games/party/hand_game/ui_hand_game.h"
#include "shell/sound/audio_manager.h"

namespace funfair::HandGame {
namespace {

constexpr int kMostWins = 6;
constexpr float kTableAway = -3;
const Vec3 kFacingBot(0, 0, 0);
const Vec3 kFacingCamera(0, -160, 0);
constexpr float kFade = 0.15f;

}  // namespace

void HandGameController::onCreate() {
    instance.set(*this);
    ActionTurn = [this] { TurnPlayer(); };
    ActionCheckWin = [this] { CheckWin(); };
}

void HandGameController::onFirstFrame() {
    AudioManager::instance->play("TugOfWarBgSound");
}

int HandGameController::compare(TypeHand player, TypeHand bot) {
    if (player == bot) return UIHandGameController::kDraw;
    const bool wins = (player == TypeHand::Rock && bot == TypeHand::Scissors) ||
                      (player == TypeHand::Scissors && bot == TypeHand::Paper) ||
                      (player == TypeHand::Paper && bot == TypeHand::Rock);
    return wins ? UIHandGameController::kWin : UIHandGameController::kLoss;
}

void HandGameController::initGame() {
    Idle();
    TurnBot();
    SetDifficult();
    MoveTable({0, table->localPosition().y, table->localPosition().z});
}

void HandGameController::Idle() {
    tween::kill(animatorPlayer->object());
    animatorPlayer->object().setLocalEuler(kFacingBot);
    animatorPlayer->crossFade("Idle", kFade);
    animatorBot->crossFade("Idle", kFade);
}

void HandGameController::TurnBot() {
    uiHandGame->ActivePanelHand(false);
}

void HandGameController::TurnPlayer() {
    uiHandGame->ActivePanelHand(true);
}

void HandGameController::CheckWin() {
    const int result = compare(uiHandGame->handCheckPlayer->typeHand, uiHandGame->handCheckBot->typeHand);
    uiHandGame->ShowPanelEndGame(result, false);
}

void HandGameController::Win() {
    AudioManager::instance->playOneShot("Victory", 1);
    MoveTable({kTableAway, table->localPosition().y, table->localPosition().z});
    dance(*animatorPlayer);
    tween::rotateLocal(animatorPlayer->object(), kFacingCamera, 1);
    animatorBot->crossFade("Falling 2", kFade);
    countDiffHandGame.set(std::min(std::clamp(countDiffHandGame.get(), 0, kMostWins) + 1, kMostWins));
}

void HandGameController::Lose() {
    AudioManager::instance->playOneShot("AppError", 1);
    MoveTable({kTableAway, table->localPosition().y, table->localPosition().z});
    animatorPlayer->crossFade("Falling 2", kFade);
    dance(*animatorBot);
}

void HandGameController::TwoLose() {
    animatorPlayer->crossFade("Falling 2", kFade);
    animatorBot->crossFade("Falling 2", kFade);
}

void HandGameController::Draw() {
    animatorPlayer->crossFade("Draw", kFade);
    animatorBot->crossFade("Draw", kFade);
}

void HandGameController::SetDifficult() {
    const int wins = countDiffHandGame.get();
    levelOfDifficult = wins >= 0 && wins <= 5 ? static_cast<LevelOfDifficult>(wins) : LevelOfDifficult::Hacker;
}

void HandGameController::MoveTable(Vec3 target) {
    tween::kill(*table);
    tween::moveLocal(*table, target, 1);
}

void HandGameController::dance(Animator& animator) {
    animator.crossFade(fmt::format("Dance{}", Random::inclusive(1, 3)), kFade);
}

}  // namespace funfair::HandGame
