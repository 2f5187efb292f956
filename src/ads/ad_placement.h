#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_state.h"
#include "engine/core/ordered_map.h"

namespace funfair {

/// One rung of a floor ladder.
struct AdEcpmItem {
    std::string adsId;
    bool isLoaded = false;
    std::int64_t timeShow = 0;

    void coppyFrom(const AdEcpmItem& other) { *this = other; }
};

/// The floor ladder of a placement: ad units from the highest price down. A load walks it from rung 0.
struct AdEcpms {
    /// The last rung of high priority; -1 for none.
    int indexHighPriority = -1;
    /// The rung being loaded, or last loaded.
    int indexCurrentEcpm = 0;
    std::vector<AdEcpmItem> list;

    /// Appends the ids of a text joined by ";", but none of 3 characters or fewer and none that is there already.
    void listFromDstring(std::string_view ids);
    /// Puts these ids first and starts again at rung 0. Rungs keep their state; those not named follow the others.
    void replaceIds(std::string_view ids);
    bool isContain(std::string_view id) const;
    /// Null if the index is past the end.
    AdEcpmItem* currentRung() { return indexCurrentEcpm < std::ssize(list) ? &list[indexCurrentEcpm] : nullptr; }
    /// The same, but an index past the end goes back to rung 0, so only an empty ladder has none.
    AdEcpmItem* rungToLoad();
    bool hasNextRung() const { return indexCurrentEcpm + 1 < std::ssize(list); }
    /// The first rung that has ever loaded, or null.
    const AdEcpmItem* firstLoadedRung() const;
    /// Takes the other's indices and ids, as fresh rungs.
    void coppyIdSFrom(const AdEcpms& other);
};

/// What an adapter keeps for one configured placement name. It lives as long as the adapter, and never moves.
class AdPlacementBase : public Tracked {
public:
    AdPlacementBase();

    /// Unique, and greater for a later record.
    const std::int64_t idPlacement;
    /// The configured name.
    std::string placement;
    /// The name under which it was last asked for.
    std::string getPlacement;
    bool isLoading = false;
    bool isLoaded = false;
    /// Passes over the ladder in the present load.
    int countLoad = 0;
    /// Changes when a load begins or succeeds, so that a delayed step can tell that its load is over.
    int idWalk = 0;
    /// The advertisement being loaded or held comes from a rung of high priority.
    bool isAdHigh = false;
    AdEcpms adEcpm;
    /// Answer it with `callOnce`.
    AdCallback callbackLoad;

private:
    static inline std::int64_t maxid = 0;
};

/// An app-open, native interstitial, interstitial or rewarded placement.
class AdPlacementFull : public AdPlacementBase {
public:
    AdCallback callbackShow;

    /// Takes the other's name and ladder.
    void coppyFrom(const AdPlacementFull& other);
};

class AdPlacementBanner : public AdPlacementBase {
public:
    bool isShow = false;
    bool isRealShow = false;
    int positionBanner = 0;
};

class AdPlacementNative : public AdPlacementBase {
public:
    bool isShow = false;

    /// Takes the other's name, ladder and `isShow`.
    void coppyFrom(const AdPlacementNative& other);
};

/// The placements of one format by name, in the order they were configured.
template <class T>
using Placements = OrderedMap<std::string, std::unique_ptr<T>>;

/// The record of exactly this name, or null.
template <class T>
T* findPlacement(const Placements<T>& placements, std::string_view name) {
    const auto* found = placements.find(name);
    return found ? found->get() : nullptr;
}

template <class T>
T& findOrAddPlacement(Placements<T>& placements, const std::string& name) {
    std::unique_ptr<T>& record = placements[name];
    if (!record) {
        record = std::make_unique<T>();
        record->placement = name;
    }
    return *record;
}

/// No banner of the kind is wanted any more; and, with the second, none is loaded either. Rungs keep their marks.
void markHidden(Placements<AdPlacementBanner>& banners);
void markDestroyed(Placements<AdPlacementBanner>& banners);

/// One entry of a placement text: `full_Next;full_Retry,1,unit01;unit02`. A text joins its entries with "#".
struct PlacementEntry {
    /// Those longer than 2 characters. Empty for an entry that has not three fields, or too short a list of ids.
    std::vector<std::string> names;
    std::string indexHigh;
    std::string ids;

    static PlacementEntry parse(std::string_view entry);

    /// Throws std::invalid_argument, changing nothing, if `indexHigh` is not an integer.
    void applyTo(AdEcpms& ladder, bool isReplaceIds) const;
};

}  // namespace funfair
