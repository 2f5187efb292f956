/*
 * Fills the placement dictionaries of adapters that refuse to serve, and turns the names of
 * mediated networks into codes. The AdMob adapter rebuilds five dictionaries from configuration at
 * each initAds, while the MAX plug-in adapter sets up once, from two unit ids. The name lookup
 * depends on neither and uses only the constant table.
 */
#include "ads/networks/dormant/dormant_adapters.h"

#include "ads/admob/format_set_up.h"
#include "ads/network_ids.h"
#include "ads/networks/dormant/max_bridge.h"

namespace funfair {
namespace {

using Cf = ObjectAdsConfig;

// Shared by the three banner shapes, so only the other text of each set-up tells them apart in the
// log.
constexpr const char* kBannerFailure = "mysdk: ads admob initBanner ex=";
constexpr FormatSetUp kBanner{&Cf::adConfigPlacementBanner,
                              "mysdk: ads admob0 bn stepFloorECPMBanner=", kBannerFailure};
constexpr FormatSetUp kCollapsible{&Cf::adConfigPlacementCollapse,
                                   "mysdk: ads admob0 cl adCfPlacementCollapse=", kBannerFailure};
constexpr FormatSetUp kRectangle{&Cf::adConfigPlacementRect,
                                 "mysdk: ads admob0 rect adCfPlacementRect=", kBannerFailure};
constexpr FormatSetUp kFull{&Cf::adConfigPlacementFull,
                            "ads admob init stepFloorECPMFull=", "mysdk: ads admob initFull ex="};
constexpr FormatSetUp kGift{&Cf::adConfigPlacementGift,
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

void AdsAdmob::initAds() {
    const auto rebuild = [this](const FormatSetUp& format, auto& dictionary) {
        // Emptied first, so that placements from an earlier configuration do not outlive a second
        // initAds.
        dictionary.clear();
        format.build(*this, dictionary);
    };
    rebuild(kBanner, dictionaryPlacementBanner);
    rebuild(kCollapsible, dictionaryPlacementCl);
    rebuild(kRectangle, dictionaryPlacementRect);
    rebuild(kFull, dictionaryPlacementFull);
    rebuild(kGift, dictionaryPlacementGift);
    fullAdNetwork = giftAdNetwork = "admob";
}

int AdsMax::getAdsType(std::string_view adsName) {
    for (const auto& [name, code] : kMediatedNetworks) {
        // A part of the name is enough, and the table's order settles a name that contains two
        // entries. One that contains "Pangle" and no earlier entry gives 47; one with no entry
        // gives 6.
        if (strings::contains(adsName, name)) return code;
    }
    return network_id::kMax;
}

void AdsMaxMy::initAds() {
    // Reads and clears the flag in one step. Later calls return here, so changed ids are not
    // picked up after the first.
    if (!std::exchange(isInitPending_, false)) return;
    const auto start = [] {
        // The bridge is looked up when the delayed call runs, not when it is queued; if there is
        // none then, nothing is started.
        if (MaxBridge::instance) MaxBridge::instance->initialize();
    };
    // Only the plug-in's start waits these two seconds. The ladders and network names below are
    // set at once.
    MainThreadQueue::enqueue({this, start}, kMaxStartSeconds);
    Log::debug("ads full maxmy openad={}", nativeId);
    setOnlyLadder(dictionaryPlacementOpenAd, placementOpenDefault, nativeId);
    Log::debug("ads full maxmy full nt={}", nativeFullId);
    // Native interstitials are filed under the default name of ordinary ones, but in a dictionary
    // of their own.
    setOnlyLadder(dictionaryPlacementNativeFull, placementFullDefault, nativeFullId);
    fullAdNetwork = giftAdNetwork = "max";
}

}  // namespace funfair
