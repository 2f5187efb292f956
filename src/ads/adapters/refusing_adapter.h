#pragma once

#include "ads/ads_base.h"

namespace funfair {

/// An adapter that has nothing: every load fails at once and every show is refused. It is not enabled, so the facade
/// leaves it out of its orders.
class RefusingAdapter : public AdsBase {
public:
    void InitAds() override {}

    void loadBanner(const std::string&, bool, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
    bool showBanner(const std::string&, bool, int, int, AdCallBack cb, float, bool) override {
        if (answersBannerShows()) cb(AD_LOAD_FAIL);
        return false;
    }
    void hideBanner() override {}
    void destroyBanner() override {}

    void clearCurrFull(const std::string&) override {}
    void loadFull(const std::string&, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
    bool showFull(const std::string&, bool, float, AdCallBack) override { return false; }

    void clearCurrGift(const std::string&) override {}
    void loadGift(const std::string&, AdCallBack cb) override { cb(AD_LOAD_FAIL); }
    bool showGift(const std::string&, float, AdCallBack) override { return false; }

private:
    virtual bool answersBannerShows() const { return true; }

    void AdsAwake() override {}
    void tryLoadBanner(AdPlacementBanner& adpl) override { adpl.cbLoad.callOnce(AD_LOAD_FAIL); }
    void tryLoadFull(AdPlacementFull& adpl) override { adpl.cbLoad.callOnce(AD_LOAD_FAIL); }
    void tryloadGift(AdPlacementFull& adpl) override { adpl.cbLoad.callOnce(AD_LOAD_FAIL); }
};

}  // namespace funfair
