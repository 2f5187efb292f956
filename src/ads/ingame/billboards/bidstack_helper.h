#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ingame/billboards/billboard.h"
#include "ads/ingame/billboards/dormant_provider.h"

namespace funfair {

/// Nothing ever marks it loaded, so it shows only while billboards show without content.
class BidstackObject : public Billboard {};

struct BidstackPlacementIdWithType {
    AdCanvasSize type = AdCanvasSize::Size6x5;
    std::vector<std::string> listPlacements;
    int idx = 0;
};

class BidstackHelper : public DormantProvider {
public:
    std::vector<BidstackPlacementIdWithType> listPlacementsWithType;

    BidstackHelper() : DormantProvider(AdCanvasType::Bidstack, "cvbt_default") {}

    void onShowCmpNative() override;
    void onCmpOk(const std::string& iAbtCv2String) override;

    /// The placement ids of a size, each in turn; none if it has none.
    std::optional<std::string> getPlacementId(AdCanvasSize type);
};

}  // namespace funfair
