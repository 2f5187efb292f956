/*
 * Ties integer values about the player to their keys in the settings store, so that code sharing
 * them needs no key texts of its own.
 */
#pragma once

#include "foundation/settings/shared_settings.h"

namespace funfair {

/// Counters about the player, kept for analytics.
struct AnalyticCommonParam {
    // The text is the stored key: renaming it would leave the value already saved unread.
    static constexpr StoredInt countShowAdsFull{"analy_pr_countShowAdsFull"};
    static constexpr StoredInt countShowAdsGift{"analy_pr_countShowAdsGift"};
    static constexpr StoredInt spendMoneyBuySkin{"analy_pr_spendMoneyBuySkin"};
    static constexpr StoredInt selectCurrentGun{"analy_pr_selectCurrentGun"};
    static constexpr StoredInt spendMoneyBuyGun{"analy_pr_spendMoneyBuyGun"};
    static constexpr StoredInt totalEarnMoney{"analy_pr_totalEarnMoney"};
};

}  // namespace funfair
