/*
 * Shows a count of the reward each time the panel is enabled, and again, higher, when the bonus is
 * earned. takeBonus is handed over as the callback of the rewarded advertisement and sets
 * checkReward, which next() reads and onEnable resets.
 */
#include "shell/base/win_controller.h"

#include "analytics/firebase_helper.h"
#include "shell/game_host.h"

namespace funfair {
namespace {

constexpr int kReward = 300;
// The full amount with the bonus, not an addition: three times 300, counted from 0 again.
constexpr int kBonusReward = 900;
constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 1;

}  // namespace

void WinController::onCreate() {
    const auto askForBonus = [this] {
        GameHost::instance->showAdsGift("bonus_money_game_completed", GameHost::normalLevel(),
                                        {this, &WinController::takeBonus});
    };
    if (buttonBonusMoney) buttonBonusMoney->onClick.add(this, askForBonus);
    if (buttonNext) buttonNext->onClick.add(this, &WinController::next);
}

void WinController::onEnable() {
    if (textMoney) textMoney->text = "0";
    countUpTo(kReward, kCountDelay);
    if (buttonBonusMoney) buttonBonusMoney->object().setActive(true);
    checkReward = false;
}

void WinController::onDisable() {
    // Stops the count, so that it no longer writes to the label of a hidden panel.
    counting_.kill();
    // It must stay hidden when a hidden parent is shown again.
    object().setActive(false);
}

void WinController::countUpTo(int amount, float delay) {
    if (!textMoney) return;
    // The first count takes 0.5 + 1 seconds, so a bonus may arrive during it; without this, two
    // counts would write to one label.
    counting_.kill();
    const auto show = [this](int value) { textMoney->text = fmt::format("+{}", value); };
    counting_ = tween::value(this, 0, amount, kCountSeconds, show).ease(Ease::Linear).delay(delay);
}

void WinController::takeBonus() {
    FirebaseHelper::logEvent("click_x3_money");
    buttonBonusMoney->object().setActive(false);
    checkReward = true;
    countUpTo(kBonusReward, 0);
}

void WinController::next() {
    object().setActive(false);
    if (!checkReward) GameHost::instance->showAdsFull("next_level_minigame", GameHost::normalLevel() - 1);
}

}  // namespace funfair
