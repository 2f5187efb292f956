/*
 * Runs the win panel against GameMaster: enabling it starts the count and offers the bonus again,
 * and leaving it by the next button may lead to an interstitial. m_CheckReward links these steps,
 * set by takeBonus and cleared whenever the panel is enabled.
 */
#include "shell/base/win_ctr.h"

#include "analytics/fir_helper.h"
#include "shell/game_master.h"

namespace funfair {
namespace {

constexpr int kReward = 300;
// Replaces the 300 on the label rather than adding to it, so the player sees 3 x 300.
constexpr int kBonusReward = 900;
constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 1;

}  // namespace

void WinCtr::onCreate() {
    const auto askForBonus = [this] {
        GameMaster::Instance->ShowAdsGift("bonus_money_game_completed", GameMaster::normalLevel(),
                                          {this, &WinCtr::takeBonus});
    };
    if (btnBonusMoney) btnBonusMoney->onClick.add(this, askForBonus);
    if (btnNext) btnNext->onClick.add(this, &WinCtr::next);
}

void WinCtr::onEnable() {
    if (txtMoney) txtMoney->text = "0";
    countUpTo(kReward, kCountDelay);
    if (btnBonusMoney) btnBonusMoney->object().setActive(true);
    m_CheckReward = false;
}

void WinCtr::onDisable() {
    // The count must not go on writing to the label once the panel is hidden.
    counting_.kill();
    // It must stay hidden when a hidden parent is shown again.
    object().setActive(false);
}

void WinCtr::countUpTo(int amount, float delay) {
    if (!txtMoney) return;
    // Only one count may own the label, and a bonus can come before the first has run its 1.5
    // seconds.
    counting_.kill();
    const auto show = [this](int value) { txtMoney->text = fmt::format("+{}", value); };
    counting_ = tween::value(this, 0, amount, kCountSeconds, show).ease(Ease::Linear).delay(delay);
}

void WinCtr::takeBonus() {
    FIRhelper::logEvent("click_x3_money");
    btnBonusMoney->object().setActive(false);
    m_CheckReward = true;
    countUpTo(kBonusReward, 0);
}

void WinCtr::next() {
    object().setActive(false);
    if (!m_CheckReward) GameMaster::Instance->ShowAdsFull("next_level_minigame", GameMaster::normalLevel() - 1);
}

}  // namespace funfair
