#pragma once

#include "ads/adapters/full_screen_slot.h"
#include "ads/object_ads_config.h"

namespace funfair {

class TwinForwarder;

/// All in which myTarget and Yandex differ.
struct TwinProfile {
    const char* name;
    /// As the facade records it.
    const char* network;
    TwinForwarder& (*bridge)();
    BridgeEvents& events;
    std::string ObjectAdsConfig::*bannerLadder, ObjectAdsConfig::*fullLadder, ObjectAdsConfig::*giftLadder;
    /// The next advertisement may be loaded while one is on screen.
    bool unloadsAtShow;
};

/// A banner, interstitials and rewarded advertisements, each from one ladder of the pacing record. These networks
/// report their revenue themselves.
class TwinAdapter : public AdsBase {
public:
    std::string getName() const override { return profile_.name; }
    void initAds() override;
    void initBanner() override;
    void initFull() override;
    void initGift() override;

    void loadBanner(const std::string& placement, bool isCollapse, AdCallback cb) override;
    /// While a banner is loading this only moves it, and `cb` hears nothing.
    bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    void destroyBanner() override;

    void clearCurrentFull(const std::string& placement) override;
    void loadFull(const std::string& placement, AdCallback cb) override { full_.load(placement, std::move(cb)); }
    bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) override;

    void clearCurrentGift(const std::string& placement) override;
    void loadGift(const std::string& placement, AdCallback cb) override { gift_.load(placement, std::move(cb)); }
    bool showGift(const std::string& placement, float timeDelay, AdCallback cb) override;

protected:
    explicit TwinAdapter(const TwinProfile& profile) : profile_(profile) {}

private:
    void adsAwake() override { isEnable = true; }
    void onFirstFrame() override;
    const std::string& ladderText(std::string ObjectAdsConfig::*field);

    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void tryloadGift(AdPlacementFull& adpl) override;

    void askForBanner(const AdPlacementBanner& adpl, const AdEcpmItem& rung);
    void onBannerAdLoadedEvent(const AdReport& report);
    void onBannerAdLoadFailedEvent(const AdReport& report);
    void answerBannerLoad(AdPlacementBanner& adpl, AdState outcome);

    const TwinProfile& profile_;
    float membnDxCenter_ = 0;
    FullScreenSlot full_{*this, FullScreenFormat::Interstitial, {.unloadsAtShow = profile_.unloadsAtShow}};
    FullScreenSlot gift_{*this, FullScreenFormat::Rewarded, {.unloadsAtShow = profile_.unloadsAtShow}};
    Subscriptions subscriptions_;
};

class AdsMyTarget : public TwinAdapter {
public:
    AdsMyTarget();
};

class AdsMyYandex : public TwinAdapter {
public:
    AdsMyYandex();
};

}  // namespace funfair
