#pragma once

#include <string_view>

// The analytics events that count paid impressions. `kind` ends the name of the last, most particular one.
namespace funfair::show_counters {

/// "nm_3" gives "show_ads_bn_nm_3".
void countBanner(std::string_view kind);
/// "0_nt" gives "show_ads_full_imp_0_nt".
void countInterstitial(std::string_view kind);
/// "3" gives "show_ads_reward_imp_3".
void countRewarded(std::string_view kind);
/// "cl" gives "show_ads_nt_cl".
void countNative(std::string_view kind);

}  // namespace funfair::show_counters
