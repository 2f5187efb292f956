/*
 * Moves the two pointers and times the turns of a match. Each physics step moves a pointer, turns
 * it at the limits and shows the hand beneath it, until m_IsStop is set. The bot stops itself
 * after a delay and then calls ActionTurn; the player stops by button, and ActionCheckWin follows.
 * init starts a turn for either side, and leaves the angle alone, so a pointer carries on from
 * where it stopped.
 */
#include "games/party/hand_game/check_hand.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "games/party/hand_game/hand_game_controller.h"
#include "games/party/hand_game/keys.h"
#include "games/party/hand_game/ui_hand_game.h"

namespace funfair::HandGame {
namespace {

constexpr std::array kBaseSpeeds{150.0f, 200.0f, 250.0f, 300.0f, 350.0f, 400.0f, 450.0f};
constexpr float kUntilResult = 2;
constexpr float kUntilPlayerTurn = 2;
constexpr int kLongestBotDelay = 10;

}  // namespace

std::optional<TypeHand> BaseCheckHand::sectorAt(float angle) {
    // Thus -40 is paper, -32 to 32 is rock and 40 is scissors, while 76 itself has no sector.
    if (angle <= -ANGLE_ARROW_MAX || angle >= ANGLE_ARROW_MAX) return std::nullopt;
    if (angle < -kRockEdge) return TypeHand::Paper;
    if (angle <= kRockEdge) return TypeHand::Rock;
    return TypeHand::Scissors;
}

float BaseCheckHand::baseSpeed(int level) {
    // Level 2 gives 250; a level outside the table takes the nearest end, so 9 gives 450.
    return kBaseSpeeds[std::clamp(level, 0, static_cast<int>(kBaseSpeeds.size()) - 1)];
}

void BaseCheckHand::init() {
    m_IsStop = false;
    SetupLevelDifficult();
}

void BaseCheckHand::SetupLevelDifficult() {
    // The bonus is read here only, so a change to it takes effect at the next setup.
    m_Speed = SPEED_BONUS_TIME + baseSpeed(static_cast<int>(HandGameController::levelOfDifficult));
}

void BaseCheckHand::onPhysicsStep() {
    if (m_IsStop) return;
    MoveArrow();
    CheckAngleMaxArrow();
    CheckHandType();
}

void BaseCheckHand::MoveArrow() {
    const float step = Time::physicsStep() * m_Speed;
    m_CurrentPoin += m_IsMoveRight ? step : -step;
    Log::debug("Speed Rot Arrow: {}", m_Speed);
    if (Arrow) Arrow->setLocalEuler({0, 0, m_CurrentPoin});
}

void BaseCheckHand::CheckAngleMaxArrow() {
    // A step may carry the angle a little past the limit. The direction is set rather than
    // flipped, so a pointer still outside on the next step keeps heading back in.
    if (m_CurrentPoin >= ANGLE_ARROW_MAX)
        m_IsMoveRight = false;
    else if (m_CurrentPoin <= -ANGLE_ARROW_MAX)
        m_IsMoveRight = true;
}

void BaseCheckHand::CheckHandType() {
    const auto sector = sectorAt(m_CurrentPoin);
    // At the turning points the panel and typeHand keep the last hand shown.
    if (!sector) return;
    switch (*sector) {
        case TypeHand::Paper: HandTypePaper(); break;
        case TypeHand::Rock: HandTypeRock(); break;
        case TypeHand::Scissors: HandTypeScissors(); break;
    }
}

void BaseCheckHand::HandTypeScissors() {
    showHand(TypeHand::Scissors, "Scissors");
}

void BaseCheckHand::HandTypeRock() {
    showHand(TypeHand::Rock, "Rock");
}

void BaseCheckHand::HandTypePaper() {
    showHand(TypeHand::Paper, "Paper");
}

void BaseCheckHand::showHand(TypeHand hand, std::string_view name) {
    typeHand = hand;
    if (TextCurrentHand) TextCurrentHand->text = std::string(name);
    const Ref<ui::Image>& icon = IconTypeHands[static_cast<int>(hand)];
    if (CurrentIconHand && icon) CurrentIconHand->sprite = icon->sprite;
}

void BaseCheckHand::StopArowCheckHand() {
    m_IsStop = true;
}

void BaseCheckHand::DisablePanel() {
    object().setActive(false);
}

void CheckHandPlayer::onCreate() {
    m_BtnCheckHandType->onClick.add(this, &CheckHandPlayer::StopArowCheckHand);
}

void CheckHandPlayer::init() {
    // A comparison still waiting from the last turn must not fall into this one.
    checking_.stop();
    BaseCheckHand::init();
    if (m_BtnCheckHandType) m_BtnCheckHandType->object().setActive(true);
}

void CheckHandPlayer::StopArowCheckHand() {
    // A second press would compare the hands again.
    if (m_IsStop) return;
    m_IsStop = true;
    // Left on the screen, the button would seem to ask for another press.
    if (m_BtnCheckHandType) m_BtnCheckHandType->object().setActive(false);
    if (UIHandGameController::instance) UIHandGameController::instance->PlayerStopped();
    checking_ = run(checkAfterStop());
}

Routine CheckHandPlayer::checkAfterStop() {
    co_await seconds(kUntilResult);
    if (auto& action = HandGameController::instance->ActionCheckWin) action();
}

int CheckHandBot::delayBeforeStop() {
    // With no stored delay the bot waits 2 to 4 whole seconds; a stored one is held to 0 to 10.
    if (!SettingsStore::instance().hasKey(delayCheckHand.key)) return Random::inclusive(2, 4);
    return std::clamp(delayCheckHand.get(), 0, kLongestBotDelay);
}

void CheckHandBot::onEnable() {
    StopCheckHang();
}

void CheckHandBot::init() {
    BaseCheckHand::init();
    // A routine left from an earlier turn would stop the pointer too soon and pass the turn on
    // twice.
    StopCheckHang();
    Cor_StopCheckHandType = run(stopCheckHandType(static_cast<float>(delayBeforeStop())));
}

void CheckHandBot::SetupLevelDifficult() {
    BaseCheckHand::SetupLevelDifficult();
}

void CheckHandBot::StopCheckHang() {
    Cor_StopCheckHandType.stop();
}

Routine CheckHandBot::stopCheckHandType(float delay) {
    co_await seconds(delay);
    BaseCheckHand::StopArowCheckHand();
    // The bot's hand stays in view before the turn passes: with a delay of 3 s, the player's turn
    // comes 5 s after init.
    co_await seconds(kUntilPlayerTurn);
    if (auto& action = HandGameController::instance->ActionTurn) action();
}

void CheckHandBot::Enable() {
    if (bar) bar->setActive(true);
}

void CheckHandBot::Disable() {
    if (bar) bar->setActive(false);
}

}  // namespace funfair::HandGame
