#pragma once

#include "ads/adapters/placement_builder.h"
#include "ads/ads_helper.h"
#include "ads/network_ids.h"

namespace funfair {

/// Where an AdMob format's placements come from, and what the log says as they are built.
struct FormatSetUp {
    std::string ObjectAdsConfig::*text;
    const char* startLine;
    const char* failureLine;

    const std::string& textFor(const AdsBase& adapter) const { return adapter.advHelper->currentConfig.*text; }

    /// Merges the text and the built-in entry. False if the text is damaged, or the adapter is not AdMob's.
    template <class T>
    bool build(const AdsBase& adapter, Placements<T>& dictionary) const {
        if (adapter.adsType != network_id::kAdmob) return false;
        Log::debug("{}{}", startLine, textFor(adapter));
        return addPlacementText(dictionary, textFor(adapter), ObjectAdsConfig::builtIn(text), failureLine);
    }
};

}  // namespace funfair
