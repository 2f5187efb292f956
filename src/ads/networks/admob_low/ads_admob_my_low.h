#pragma once

#include "ads/adapters/refusing_adapter.h"
#include "ads/admob/ads_admob_my.h"

namespace funfair {

/// AdMob once more, on units with a low floor, for when a cheap interstitial is better than none. It has no other
/// format.
class AdsAdmobMyLow : public RefusingAdapter {
public:
    std::string getName() const override { return "adsmobMyLow"; }
    void initAds() override { isEnable = true; }
    void initIdLow(const std::string& slid) override;

    void clearCurrentFull(const std::string& placement) override;
    void loadFull(const std::string& placement, AdCallback cb) override { full_.load(placement, std::move(cb)); }
    bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) override;
    int getFullLoaded(const std::string& placement) override { return full_.readiness(placement); }

private:
    bool answersBannerShows() const override { return false; }
    void adsAwake() override { isEnable = true; }
    void onFirstFrame() override;
    void tryLoadFull(AdPlacementFull& adpl) override;

    FullScreenSlot full_{*this, FullScreenFormat::Interstitial, kAdmobPolicy};
    Subscriptions subscriptions_;
};

}  // namespace funfair
