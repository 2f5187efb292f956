#pragma once

#include "ads/adapters/full_screen_slot.h"
#include "platform/iron_source.h"

namespace funfair {

/// IronSource: a banner, interstitials and rewarded advertisements, straight from its client. The client is started
/// only once the consent step is over. Its ids are never sent; a longer interstitial ladder only means more attempts.
class AdsIron : public AdsBase {
public:
    std::string getName() const override { return "iron"; }
    void initAds() override;

    void loadBanner(const std::string& placement, bool isCollapse, AdCallback cb) override;
    bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    void destroyBanner() override;

    void clearCurrentFull(const std::string& placement) override { full_.clear(placement); }
    void loadFull(const std::string& placement, AdCallback cb) override { full_.load(placement, std::move(cb)); }
    bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) override;

    void clearCurrentGift(const std::string& placement) override { gift_.clear(placement); }
    /// Only waits for the client, which loads these unasked.
    void loadGift(const std::string& placement, AdCallback cb) override { gift_.load(placement, std::move(cb)); }
    bool showGift(const std::string& placement, float timeDelay, AdCallback cb) override;

private:
    /// The client has been known never to answer its first banner load.
    enum class BannerWatch { Idle, Waiting, Answered };

    static IronSourceClient& client();

    // Consent and start-up.
    void adsAwake() override;
    void onPause(bool paused) override;
    void applyAgeRule();
    void buildPlacements();
    void onShowCmp(int state, const std::string& des);
    void checkInit();
    void addEvent();
    void sdkInitializationCompletedEvent();

    bool isInitAds_ = false;
    /// The client has been told to start, and has reported that it did.
    bool isCallInit_ = false;
    bool isAdsInited_ = false;

    // The banner.
    void addBannerEvents();
    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void display(AdPlacementBanner& adpl);
    void hideOthersIfCurrent();
    Routine waitCheckLoadBannerErr(Ref<AdPlacementBanner> adpl);
    void waitLoadBannerWhenDestroy(AdPlacementBanner& adpl, AdCallback cb);
    void bannerAdLoadedEvent(const std::string& network);
    void bannerAdLoadFailedEvent();

    BannerWatch statusLoadBanner_ = BannerWatch::Idle;
    /// Where the client's banner is; -1 when it has none.
    int positionBnCurrent_ = -1;
    /// It lasts from load to load: a request that names no width gets the last one.
    IronSourceClient::BannerSize bannerSize_;

    // Full-screen advertisements and revenue.
    void addFullScreenEvents(IronSourceClient::Events& events, FullScreenSlot& slot, std::string& servedBy);
    void tryLoadFull(AdPlacementFull& adpl) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    Routine waitGiftReady(Ref<AdPlacementFull> adpl);
    void rewardedVideoOnAdUnavailable();
    void irOnImpressionDataReadyEvent(const IronSourceClient::Impression& impression);

    FullScreenSlot full_{*this, FullScreenFormat::Interstitial};
    FullScreenSlot gift_{*this, FullScreenFormat::Rewarded, {.unloadsAtShow = true, .loadsByItself = true}};
    Task giftPoll_;
};

}  // namespace funfair
