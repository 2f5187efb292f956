/*
 * Decides who won a turn and plays it out with the two characters and the table. `initGame` sets
 * the scene for the bot's turn; the bot's dial then calls `onTurn` to bring up the player's side,
 * and the player's dial calls `onCheck` to compare the hands. The result goes to the screens,
 * which call back `win`, `lose`, `bothLose` or `draw` once they accept it.
 */
#include "games/party/hand_game/hand_game_controller.h"

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "games/party/hand_game/hand_game_screens.h"
#include "games/party/hand_game/keys.h"
#include "shell/sound/audio_manager.h"

namespace funfair::hand_game {
namespace {

constexpr int kMostWins = 6;
constexpr float kTableAway = -3;
const Vec3 kFacingBot(0, 0, 0);
const Vec3 kFacingCamera(0, -160, 0);
constexpr float kFade = 0.15f;

}  // namespace

void HandGameController::onCreate() {
    instance.set(*this);
    onTurn = [this] { turnPlayer(); };
    onCheck = [this] { checkWin(); };
}

void HandGameController::onFirstFrame() {
    AudioManager::instance->play("TugOfWarBgSound");
}

int HandGameController::compare(Hand player, Hand bot) {
    if (player == bot) return HandGameScreens::kDraw;
    const bool wins = (player == Hand::Rock && bot == Hand::Scissors) ||
                      (player == Hand::Scissors && bot == Hand::Paper) || (player == Hand::Paper && bot == Hand::Rock);
    return wins ? HandGameScreens::kWin : HandGameScreens::kLoss;
}

void HandGameController::initGame() {
    idle();
    turnBot();
    // The dials read the difficulty in their own `init`, so it is set here, before the screens
    // start them.
    setDifficulty();
    moveTable({0, table->localPosition().y, table->localPosition().z});
}

void HandGameController::idle() {
    // A turn towards the camera begun by `win` is ended first, or it would go on turning the
    // player after the reset.
    tween::kill(animatorPlayer->object());
    animatorPlayer->object().setLocalEuler(kFacingBot);
    animatorPlayer->crossFade("Idle", kFade);
    animatorBot->crossFade("Idle", kFade);
}

void HandGameController::turnBot() {
    screens->showPlayerTurn(false);
}

void HandGameController::turnPlayer() {
    screens->showPlayerTurn(true);
}

void HandGameController::checkWin() {
    const int result = compare(screens->playerDial->chosen, screens->botDial->chosen);
    screens->showResult(result, false);
}

void HandGameController::win() {
    AudioManager::instance->playOneShot("Victory", 1);
    moveTable({kTableAway, table->localPosition().y, table->localPosition().z});
    dance(*animatorPlayer);
    tween::rotateLocal(animatorPlayer->object(), kFacingCamera, 1);
    animatorBot->crossFade("Falling 2", kFade);
    // Clamped before and capped after adding, so a count out of range recovers: -4 becomes 1, 3
    // becomes 4, and 6 stays 6.
    countDiffHandGame.set(std::min(std::clamp(countDiffHandGame.get(), 0, kMostWins) + 1, kMostWins));
}

void HandGameController::lose() {
    AudioManager::instance->playOneShot("AppError", 1);
    moveTable({kTableAway, table->localPosition().y, table->localPosition().z});
    animatorPlayer->crossFade("Falling 2", kFade);
    dance(*animatorBot);
}

void HandGameController::bothLose() {
    animatorPlayer->crossFade("Falling 2", kFade);
    animatorBot->crossFade("Falling 2", kFade);
}

void HandGameController::draw() {
    animatorPlayer->crossFade("Draw", kFade);
    animatorBot->crossFade("Draw", kFade);
}

void HandGameController::setDifficulty() {
    const int wins = countDiffHandGame.get();
    // Counts of 0 to 5 map straight to a level; 6 and anything out of range, a negative count too,
    // give Hacker.
    difficulty = wins >= 0 && wins <= 5 ? static_cast<Difficulty>(wins) : Difficulty::Hacker;
}

void HandGameController::moveTable(Vec3 target) {
    tween::kill(*table);
    tween::moveLocal(*table, target, 1);
}

void HandGameController::dance(Animator& animator) {
    animator.crossFade(fmt::format("Dance{}", Random::inclusive(1, 3)), kFade);
}

}  // namespace funfair::hand_game
