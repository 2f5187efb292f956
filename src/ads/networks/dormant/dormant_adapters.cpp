#include "ads/networks/dormant/dormant_adapters.h"

#include "ads/admob/format_set_up.h"
#include "ads/network_ids.h"
#include "ads/networks/dormant/ads_max_my_bridge.h"

namespace funfair {
namespace {

using Cf = ObjectAdsCf;

constexpr const char* kBannerFailure = "mysdk: ads admob initBanner ex=";
constexpr FormatSetUp kBanner{&Cf::adCfPlacementBanner, "mysdk: ads admob0 bn stepFloorECPMBanner=", kBannerFailure};
constexpr FormatSetUp kCollapsible{&Cf::adCfPlacementCollapse,
                                   "mysdk: ads admob0 cl adCfPlacementCollapse=", kBannerFailure};
constexpr FormatSetUp kRectangle{&Cf::adCfPlacementRect, "mysdk: ads admob0 rect adCfPlacementRect=", kBannerFailure};
constexpr FormatSetUp kFull{&Cf::adCfPlacementFull,
                            "ads admob init stepFloorECPMFull=", "mysdk: ads admob initFull ex="};
constexpr FormatSetUp kGift{&Cf::adCfPlacementGift,
                            "ads admob init adCfPlacementGift=", "mysdk: ads admob initgift ex="};

/// The first that a name contains decides.
constexpr std::pair<std::string_view, int> kMediatedNetworks[] = {
    {"Google AdMob", 0},       {"Facebook", 1},    {"Engine Ads", 2},
    {"AdColony", 40},          {"Chartboost", 41}, {"Fyber", 42},
    {"Google Ad Manager", 43}, {"InMobis", 44},    {"IronSource", 3},
    {"Mintegral", 45},         {"Tapjoy", 46},     {"Pangle", 47},
};

constexpr float kMaxStartSeconds = 2;

}  // namespace

void AdsAdmob::InitAds() {
    const auto rebuild = [this](const FormatSetUp& format, auto& dic) {
        dic.clear();
        format.build(*this, dic);
    };
    rebuild(kBanner, dicPLBanner);
    rebuild(kCollapsible, dicPLCl);
    rebuild(kRectangle, dicPLRect);
    rebuild(kFull, dicPLFull);
    rebuild(kGift, dicPLGift);
    fullAdNetwork = giftAdNetwork = "admob";
}

int AdsMax::getAdsType(std::string_view adsname) {
    for (const auto& [name, code] : kMediatedNetworks) {
        if (strings::contains(adsname, name)) return code;
    }
    return network_id::kMax;
}

void AdsMaxMy::InitAds() {
    if (!std::exchange(isdoinit, false)) return;
    const auto start = [] {
        if (AdsMaxMyBridge::Instance) AdsMaxMyBridge::Instance->Initialize();
    };
    AdsProcessCB::Enqueue({this, start}, kMaxStartSeconds);
    Log::debug("ads full maxmy openad={}", nativeId);
    setOnlyLadder(dicPLOpenAd, PLOpenDefault, nativeId);
    Log::debug("ads full maxmy full nt={}", nativeFullId);
    setOnlyLadder(dicPLNtFull, PLFullDefault, nativeFullId);
    fullAdNetwork = giftAdNetwork = "max";
}

}  // namespace funfair
