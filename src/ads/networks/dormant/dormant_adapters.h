#pragma once

#include "ads/adapters/refusing_adapter.h"

// Networks that configuration can still name, but that never serve.
namespace funfair {

/// The older AdMob adapter. The facade registers AdsAdmobMy in its place.
class AdsAdmob : public RefusingAdapter {
public:
    std::string getName() const override { return "adsmob"; }
    void initAds() override;

    void loadCollapseBanner(const std::string&, AdCallback cb) override { cb(AdLoadFail); }
    void loadRectBanner(const std::string&, AdCallback cb) override { cb(AdLoadFail); }
    bool showNative(const std::string&, Ref<AdsNativeObject>, bool, AdCallback cb) override {
        cb(AdLoadFail);
        return false;
    }
};

/// AppLovin MAX mediation.
class AdsMax : public RefusingAdapter {
public:
    std::string getName() const override { return "max"; }

    /// The code of a network that MAX names as having served; its own for one that is not known.
    static int getAdsType(std::string_view adsName);
};

/// The MAX plug-in, for app-open advertisements and native interstitials.
class AdsMaxMy : public RefusingAdapter {
public:
    std::string getName() const override { return "adsmaxMy"; }
    void initAds() override;

    void loadNativeFull(const std::string&, AdCallback cb) override { cb(AdLoadFail); }

private:
    bool answersBannerShows() const override { return false; }

    bool isInitPending_ = true;
};

class AdsToponMe : public RefusingAdapter {
public:
    std::string getName() const override { return "topon"; }
};

}  // namespace funfair
