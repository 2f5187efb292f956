/*
 * Turns configured placement text into floor ladders and preserves rung state when the
 * configuration changes. An entry is parsed into names and raw fields; applyTo then merges its ids
 * into one ladder, either in front of the rungs already there or behind them. A copied ladder
 * carries ids and indices, but not what its rungs have loaded.
 */
#include "ads/ad_placement.h"

#include "engine/core/strings.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kShortestId = 4;
// Measured over the whole field, so an entry whose only id is "abcd" is dropped, although
// listFromDstring would take that id.
constexpr std::size_t kShortestIdList = 6;

}  // namespace

void AdEcpms::listFromDstring(std::string_view ids) {
    for (std::string& id : strings::split(ids, ";")) {
        if (id.size() >= kShortestId && !isContain(id)) list.push_back({std::move(id)});
    }
}

void AdEcpms::replaceIds(std::string_view ids) {
    // Emptied first, so that the duplicate check in listFromDstring sees the new ids alone and
    // their order wins. Rungs unit01, unit02 given "unit03;unit01" become unit03, unit01 with its
    // old state, then unit02.
    const std::vector<AdEcpmItem> earlier = std::exchange(list, {});
    indexCurrentEcpm = 0;
    listFromDstring(ids);
    for (const AdEcpmItem& rung : earlier) {
        const auto same = std::ranges::find(list, rung.adsId, &AdEcpmItem::adsId);
        if (same == list.end()) {
            list.push_back(rung);
        } else {
            same->coppyFrom(rung);
        }
    }
}

bool AdEcpms::isContain(std::string_view id) const {
    return std::ranges::find(list, id, &AdEcpmItem::adsId) != list.end();
}

AdEcpmItem* AdEcpms::rungToLoad() {
    if (!currentRung()) indexCurrentEcpm = 0;
    return currentRung();
}

const AdEcpmItem* AdEcpms::firstLoadedRung() const {
    const auto found = std::ranges::find_if(list, &AdEcpmItem::isLoaded);
    return found == list.end() ? nullptr : &*found;
}

void AdEcpms::coppyIdSFrom(const AdEcpms& other) {
    *this = other;
    // Rebuilding each rung from its id drops the load mark and show time that the assignment above
    // brought along.
    for (AdEcpmItem& rung : list) rung = {rung.adsId};
}

// The clock alone could repeat within a millisecond or step back, so an id is at least one above
// the last.
AdPlacementBase::AdPlacementBase() : idPlacement(std::max(SdkHelpers::currentTimeMillis(), maxid + 1)) {
    maxid = idPlacement;
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
    placement = other.placement;
    adEcpm.coppyIdSFrom(other.adEcpm);
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
    isShow = other.isShow;
    placement = other.placement;
    adEcpm.coppyIdSFrom(other.adEcpm);
}

void markHidden(Placements<AdPlacementBanner>& banners) {
    for (const auto& [name, banner] : banners) banner->isShow = banner->isRealShow = false;
}

void markDestroyed(Placements<AdPlacementBanner>& banners) {
    markHidden(banners);
    for (const auto& [name, banner] : banners) banner->isLoaded = false;
}

PlacementEntry PlacementEntry::parse(std::string_view entry) {
    const std::vector<std::string> fields = strings::split(entry, ",");
    if (fields.size() != 3 || fields[2].size() < kShortestIdList) return {};
    PlacementEntry parsed{strings::split(fields[0], ";"), fields[1], fields[2]};
    std::erase_if(parsed.names, [](const std::string& name) { return name.size() < kShortestName; });
    return parsed;
}

void PlacementEntry::applyTo(AdEcpms& ladder, bool isReplaceIds) const {
    const std::optional<int> priority = strings::toInt(indexHigh);
    if (!priority) throw std::invalid_argument(fmt::format("the priority \"{}\" is not an integer", indexHigh));
    ladder.indexHighPriority = *priority;
    if (isReplaceIds) {
        ladder.replaceIds(ids);
    } else {
        ladder.listFromDstring(ids);
    }
}

}  // namespace funfair
