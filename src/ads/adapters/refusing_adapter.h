#pragma once

#include "ads/ads_base.h"

namespace funfair {

/// An adapter that has nothing: every load fails at once and every show is refused. It is not enabled, so the facade
/// leaves it out of its orders.
class RefusingAdapter : public AdsBase {
public:
    void initAds() override {}

    void loadBanner(const std::string&, bool, AdCallback cb) override { cb(AdLoadFail); }
    bool showBanner(const std::string&, bool, int, int, AdCallback cb, float, bool) override {
        if (answersBannerShows()) cb(AdLoadFail);
        return false;
    }
    void hideBanner() override {}
    void destroyBanner() override {}

    void clearCurrentFull(const std::string&) override {}
    void loadFull(const std::string&, AdCallback cb) override { cb(AdLoadFail); }
    bool showFull(const std::string&, bool, float, AdCallback) override { return false; }

    void clearCurrentGift(const std::string&) override {}
    void loadGift(const std::string&, AdCallback cb) override { cb(AdLoadFail); }
    bool showGift(const std::string&, float, AdCallback) override { return false; }

private:
    virtual bool answersBannerShows() const { return true; }

    void adsAwake() override {}
    void tryLoadBanner(AdPlacementBanner& adpl) override { adpl.callbackLoad.callOnce(AdLoadFail); }
    void tryLoadFull(AdPlacementFull& adpl) override { adpl.callbackLoad.callOnce(AdLoadFail); }
    void tryloadGift(AdPlacementFull& adpl) override { adpl.callbackLoad.callOnce(AdLoadFail); }
};

}  // namespace funfair
