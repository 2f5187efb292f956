/*
 * Logs consent events without acting on them, and gives out placement ids by size.
 */
#include "ads/ingame/billboards/bidstack_helper.h"

#include <algorithm>

namespace funfair {

void BidstackHelper::onShowCmpNative() {
    Log::debug("mysdk: adcv Bidstack onShowCmpiOS");
}

void BidstackHelper::onCmpOk(const std::string& iAbtCv2String) {
    Log::debug("mysdk: adcv Bidstack onCMPOK={}", iAbtCv2String);
}

std::optional<std::string> BidstackHelper::getPlacementId(AdCanvasSize type) {
    const auto entry = std::ranges::find(listPlacementsWithType, type, &BidstackPlacementIdWithType::type);
    // The index check also covers an empty list: with no ids, index 0 is already out of range and
    // the result is none.
    if (entry == listPlacementsWithType.end() || entry->idx < 0 || entry->idx >= std::ssize(entry->listPlacements)) {
        return {};
    }
    return takeInTurn(entry->listPlacements, entry->idx);
}

}  // namespace funfair
