#pragma once

#include <cstdint>
#include <string>

#include "ads/adapters/relay.h"

namespace funfair {

/// What came with a plug-in's callback. A plug-in leaves out what it does not know.
struct AdReport {
    /// As they were passed with the load or the show.
    std::string placement, adsId;
    std::string err;

    // One paid impression.
    int precisionType = 0;
    std::string currencyCode;
    std::int64_t valueMicros = 0;

    // MAX names the network that served, and is paid in dollars.
    std::string netName, format, adPlacement, netPlacement;
    double value = 0;
};

using AdRelay = Relay<AdReport>;

/// The events of one format. For a banner, `showed` and `dismissed` tell that it opened and closed a larger view.
struct FormatEvents {
    AdRelay loaded, loadFail, failedToShow, showed, click, impression, dismissed, reward, paid;
};

/// The events of one bridge: `events.onReward.loaded`. Its proxy decides which of them are ever raised.
struct BridgeEvents {
    FormatEvents onBn, onBnCl, onBnRect, onNativeFull, onInterstitial, onReward, onNativeCl, onOpenAd;
};

}  // namespace funfair
