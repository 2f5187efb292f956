#include "ads/ad_placement.h"

#include "engine/core/strings.h"
#include "foundation/util/sdk_util.h"

namespace funfair {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kShortestId = 4;
constexpr std::size_t kShortestIdList = 6;

}  // namespace

void AdECPMs::listFromDstring(std::string_view ids) {
    for (std::string& id : strings::split(ids, ";")) {
        if (id.size() >= kShortestId && !isContain(id)) list.push_back({std::move(id)});
    }
}

void AdECPMs::replaceIds(std::string_view ids) {
    const std::vector<AdECPMItem> earlier = std::exchange(list, {});
    idxCurrEcpm = 0;
    listFromDstring(ids);
    for (const AdECPMItem& rung : earlier) {
        const auto same = std::ranges::find(list, rung.adsId, &AdECPMItem::adsId);
        if (same == list.end()) {
            list.push_back(rung);
        } else {
            same->coppyFrom(rung);
        }
    }
}

bool AdECPMs::isContain(std::string_view id) const {
    return std::ranges::find(list, id, &AdECPMItem::adsId) != list.end();
}

AdECPMItem* AdECPMs::rungToLoad() {
    if (!currentRung()) idxCurrEcpm = 0;
    return currentRung();
}

const AdECPMItem* AdECPMs::firstLoadedRung() const {
    const auto found = std::ranges::find_if(list, &AdECPMItem::isLoaded);
    return found == list.end() ? nullptr : &*found;
}

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
    *this = other;
    for (AdECPMItem& rung : list) rung = {rung.adsId};
}

AdPlacementBase::AdPlacementBase() : idPl(std::max(SdkUtil::CurrentTimeMilis(), maxid + 1)) {
    maxid = idPl;
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
    isShow = other.isShow;
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void markHidden(Placements<AdPlacementBanner>& banners) {
    for (const auto& [name, banner] : banners) banner->isShow = banner->isRealShow = false;
}

void markDestroyed(Placements<AdPlacementBanner>& banners) {
    markHidden(banners);
    for (const auto& [name, banner] : banners) banner->isloaded = false;
}

PlacementEntry PlacementEntry::parse(std::string_view entry) {
    const std::vector<std::string> fields = strings::split(entry, ",");
    if (fields.size() != 3 || fields[2].size() < kShortestIdList) return {};
    PlacementEntry parsed{strings::split(fields[0], ";"), fields[1], fields[2]};
    std::erase_if(parsed.names, [](const std::string& name) { return name.size() < kShortestName; });
    return parsed;
}

void PlacementEntry::applyTo(AdECPMs& ladder, bool isReplaceIds) const {
    const std::optional<int> priority = strings::toInt(idxHigh);
    if (!priority) throw std::invalid_argument(fmt::format("the priority \"{}\" is not an integer", idxHigh));
    ladder.idxHighPriority = *priority;
    if (isReplaceIds) {
        ladder.replaceIds(ids);
    } else {
        ladder.listFromDstring(ids);
    }
}

}  // namespace funfair
