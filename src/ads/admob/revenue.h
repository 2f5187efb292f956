#pragma once

#include "ads/adapters/bridge_events.h"

namespace funfair {

/// How analytics numbers the formats, which is not how the plug-in does.
enum class PaidAdType {
    Banner = 0,
    Collapsible = 1,
    Rectangle = 2,
    NativeFull = 3,
    Interstitial = 4,
    Rewarded = 5,
    OpenAd = 10,
    NativeCollapsible = 12,
};

/// Hands one paid impression to analytics.
void logAdmobPayment(PaidAdType type, const AdReport& report);

}  // namespace funfair
