#pragma once

#include <stdexcept>

#include "ads/ads_base.h"
#include "engine/core/strings.h"

// How the adapters turn configuration into placements. Nothing here removes a record, so the callbacks of a load or a
// show that is under way outlive new configuration.
namespace funfair {

/// Merges the entries of a placement text, whose ids go first, and then the built-in entry, whose id goes last.
/// A damaged entry ends it: that is logged after `failureLine`, and the answer is false.
template <class T>
bool addPlacementText(Placements<T>& dictionary, std::string_view text, std::string_view builtIn,
                      std::string_view failureLine) {
    try {
        for (const std::string& entry : strings::split(text, "#")) AdsBase::addAdPlacement(dictionary, entry, true);
        AdsBase::addAdPlacement(dictionary, builtIn, false);
        return true;
    } catch (const std::invalid_argument& failure) {
        Log::warning("{}{}", failureLine, failure.what());
        return false;
    }
}

/// Whether the text names a placement, or a rung, that is not there yet.
template <class T>
bool changesLadders(const Placements<T>& dictionary, std::string_view text) {
    for (const std::string& piece : strings::split(text, "#")) {
        const PlacementEntry entry = PlacementEntry::parse(piece);
        for (const std::string& name : entry.names) {
            const T* known = findPlacement(dictionary, name);
            const auto isKnown = [&](const std::string& id) { return known && known->adEcpm.isContain(id); };
            if (!std::ranges::all_of(strings::split(entry.ids, ";"), isKnown)) return true;
        }
    }
    return false;
}

/// Gives the placement `name` the ids and indices of `model`. Rungs that it has already keep their state, and those
/// that the model lacks follow the others.
template <class T>
void deriveCompanion(Placements<T>& dictionary, const T& model, const std::string& name) {
    std::vector<std::string> ids;
    for (const AdEcpmItem& rung : model.adEcpm.list) ids.push_back(rung.adsId);
    AdEcpms& ladder = findOrAddPlacement(dictionary, name).adEcpm;
    ladder.replaceIds(strings::join(ids, ";"));
    ladder.indexHighPriority = model.adEcpm.indexHighPriority;
    ladder.indexCurrentEcpm = model.adEcpm.indexCurrentEcpm;
}

/// Second interstitials load and show apart from first ones, on the same units unless `text` gives them their own.
inline void deriveSecondDefault(Placements<AdPlacementFull>& dictionary, std::string_view text) {
    const AdPlacementFull* first = findPlacement(dictionary, AdsBase::placementFullDefault);
    const bool isConfigured =
        dictionary.contains(AdsBase::placementFull2Default) && strings::contains(text, AdsBase::placementFull2Default);
    if (first && !isConfigured) deriveCompanion(dictionary, *first, AdsBase::placementFull2Default);
}

/// For a network with one placement a format: gives it a fresh ladder of these ids, none of high priority.
template <class T>
void setOnlyLadder(Placements<T>& dictionary, const std::string& name, std::string_view ids) {
    AdEcpms& ladder = findOrAddPlacement(dictionary, name).adEcpm;
    ladder = {};
    ladder.listFromDstring(ids);
}

}  // namespace funfair
