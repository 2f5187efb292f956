/*
 * Sweeps a pointer to and fro and keeps `chosen` on the hand under it, for the player and for the
 * bot. A physics step moves the pointer, turns it at an edge and then reads its sector, until
 * `isStopped` freezes both the pointer and the hand. The bot's routine stops its pointer and then
 * runs the controller's `onTurn`; the player's button leads, after a wait, to `onCheck`. The speed
 * is worked out in `init`, so the difficulty and the bonus have to be set before it.
 */
#include "games/party/hand_game/hand_dial.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "games/party/hand_game/hand_game_controller.h"
#include "games/party/hand_game/hand_game_screens.h"
#include "games/party/hand_game/keys.h"

namespace funfair::hand_game {
namespace {

constexpr std::array kBaseSpeeds{150.0f, 200.0f, 250.0f, 300.0f, 350.0f, 400.0f, 450.0f};
constexpr float kUntilResult = 2;
constexpr float kUntilPlayerTurn = 2;
constexpr int kLongestBotDelay = 10;

}  // namespace

std::optional<Hand> HandDial::sectorAt(float angle) {
    // At the turning points there is no sector, so the hand shown last stays. Both rock edges
    // count as rock: -32 and 32 give rock, -33 paper, 33 scissors.
    if (angle <= -kTurnBack || angle >= kTurnBack) return std::nullopt;
    if (angle < -kRockEdge) return Hand::Paper;
    if (angle <= kRockEdge) return Hand::Rock;
    return Hand::Scissors;
}

float HandDial::baseSpeed(int level) {
    // The clamp keeps the index inside the table, so level 9 gives 450 and level -1 gives 150.
    return kBaseSpeeds[std::clamp(level, 0, static_cast<int>(kBaseSpeeds.size()) - 1)];
}

void HandDial::init() {
    isStopped = false;
    setUpDifficulty();
}

void HandDial::setUpDifficulty() {
    sweepSpeed = speedBonus + baseSpeed(static_cast<int>(HandGameController::difficulty));
}

void HandDial::onPhysicsStep() {
    if (isStopped) return;
    movePointer();
    turnAtEdge();
    readSector();
}

void HandDial::movePointer() {
    const float step = Time::physicsStep() * sweepSpeed;
    pointerAngle += isSweepingRight ? step : -step;
    Log::debug("Speed Rot Arrow: {}", sweepSpeed);
    if (pointer) pointer->setLocalEuler({0, 0, pointerAngle});
}

void HandDial::turnAtEdge() {
    // The direction is set by the side reached, not flipped: a pointer that is still at or past 76
    // after its first step back keeps heading back.
    if (pointerAngle >= kTurnBack)
        isSweepingRight = false;
    else if (pointerAngle <= -kTurnBack)
        isSweepingRight = true;
}

void HandDial::readSector() {
    const auto sector = sectorAt(pointerAngle);
    if (!sector) return;
    switch (*sector) {
        case Hand::Paper: showPaper(); break;
        case Hand::Rock: showRock(); break;
        case Hand::Scissors: showScissors(); break;
    }
}

void HandDial::showScissors() {
    showHand(Hand::Scissors, "Scissors");
}

void HandDial::showRock() {
    showHand(Hand::Rock, "Rock");
}

void HandDial::showPaper() {
    showHand(Hand::Paper, "Paper");
}

void HandDial::showHand(Hand hand, std::string_view name) {
    chosen = hand;
    if (currentName) currentName->text = std::string(name);
    const Ref<ui::Image>& icon = handIcons[static_cast<int>(hand)];
    if (currentIcon && icon) currentIcon->sprite = icon->sprite;
}

void HandDial::stopPointer() {
    isStopped = true;
}

void HandDial::hidePanel() {
    object().setActive(false);
}

void PlayerDial::onCreate() {
    stopButton->onClick.add(this, &PlayerDial::stopPointer);
}

void PlayerDial::init() {
    // A comparison still waiting from the turn before would otherwise run in this one.
    checking_.stop();
    HandDial::init();
    if (stopButton) stopButton->object().setActive(true);
}

void PlayerDial::stopPointer() {
    // A second press would compare the hands again.
    if (isStopped) return;
    isStopped = true;
    // Left on the screen, the button would seem to ask for another press.
    if (stopButton) stopButton->object().setActive(false);
    if (HandGameScreens::instance) HandGameScreens::instance->playerStopped();
    checking_ = run(checkAfterStop());
}

Routine PlayerDial::checkAfterStop() {
    co_await seconds(kUntilResult);
    if (auto& action = HandGameController::instance->onCheck) action();
}

int BotDial::delayBeforeStop() {
    if (!SettingsStore::instance().hasKey(delayCheckHand.key)) return Random::inclusive(2, 4);
    // A stored delay of 25 waits 10 s, and a negative one does not wait.
    return std::clamp(delayCheckHand.get(), 0, kLongestBotDelay);
}

void BotDial::onEnable() {
    // Enabling the side cancels its routine, so the side has to be active before `init` starts the
    // bot's turn.
    stopBot();
}

void BotDial::init() {
    HandDial::init();
    stopBot();
    stopping = run(stopAfter(static_cast<float>(delayBeforeStop())));
}

void BotDial::setUpDifficulty() {
    HandDial::setUpDifficulty();
}

void BotDial::stopBot() {
    stopping.stop();
}

Routine BotDial::stopAfter(float delay) {
    co_await seconds(delay);
    HandDial::stopPointer();
    co_await seconds(kUntilPlayerTurn);
    if (auto& action = HandGameController::instance->onTurn) action();
}

void BotDial::showBar() {
    if (bar) bar->setActive(true);
}

void BotDial::hideBar() {
    if (bar) bar->setActive(false);
}

}  // namespace funfair::hand_game
