#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ingame/billboards/billboard.h"
#include "ads/ingame/billboards/dormant_provider.h"

namespace funfair {

class ClickGuard;

class GoogleObject : public Billboard {
public:
    /// For a template to bind to its client's event.
    void onAdLoaded() { showAds(); }

    bool isLoaded() override { return isAdLoaded_; }

private:
    bool startsShown() override { return isAdLoaded_; }
};

struct GooglePlacementId {
    std::vector<std::string> ids;
};

/// Billboards for AdMob's in-game units, one at a time.
class GoogleHelper : public DormantProvider {
public:
    static inline Ref<GoogleHelper> instance;

    std::vector<GooglePlacementId> listIds;

    GoogleHelper() : DormantProvider(AdCanvasType::Google, "cvgg_default", 1) {}

    void onAwake() override;
    void onStart() override;
    Ref<BaseAdCanvasObject> getAdsWithType(const BillboardRequest& request) override;

    /// Groups are separated by "#", and the unit ids of a group by ";".
    void initListIds(std::string_view slist);
    /// For a template to bind to a click.
    void onclickGoogle();

private:
    Ref<ClickGuard> guard_;
};

}  // namespace funfair
