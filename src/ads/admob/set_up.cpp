// AdsAdmobMy: its start, and its placements from configuration.

#include "ads/admob/admob_bridge.h"
#include "ads/admob/ads_admob_my.h"
#include "ads/admob/format_set_up.h"
#include "engine/storage/settings.h"

namespace funfair {
namespace {

using Cf = ObjectAdsConfig;

// In each of these rows the member pointer picks the current text and also the built-in entry that
// `build` merges with it. A wrong member would therefore fill the dictionary with another format's
// placements, built-in one included.
constexpr FormatSetUp kOpenAd{&Cf::adConfigPlacementOpen, "ads full admobmy init adCfPlacementOpen=",
                              "mysdk: ads full openad admobmy initopenad ex="};
constexpr FormatSetUp kBanner{&Cf::adConfigPlacementBanner,
                              "mysdk: ads bn admobmy adCfPlacementBanner=", "mysdk: ads bn admobmy initBanner ex="};
constexpr FormatSetUp kCollapsible{&Cf::adConfigPlacementCollapse, "mysdk: ads bncl admobmy adCfPlacementCollapse=",
                                   "mysdk: ads bncl admobmy initBanner collapse ex="};
constexpr FormatSetUp kRectangle{&Cf::adConfigPlacementRect, "mysdk: ads rect admobmy adCfPlacementRect=",
                                 "mysdk: ads rect admobmy initBanner Rect ex="};
constexpr FormatSetUp kNative{&Cf::adConfigPlacementNative, "ads native admobmy init stepFloorECPMNative=",
                              "mysdk: ads native admobmy initBanner ex="};
constexpr FormatSetUp kNativeFull{&Cf::adConfigPlacementNativeFull, "ads full nt admobmy init adCfPlacementNativeFull=",
                                  "mysdk: ads full nt admobmy initNativeFull ex="};
constexpr FormatSetUp kFull{&Cf::adConfigPlacementFull,
                            "ads full admobmy init adCfPlacementFull=", "mysdk: ads full admobmy initFull ex="};
constexpr FormatSetUp kGift{&Cf::adConfigPlacementGift,
                            "ads gift admobmy init adCfPlacementGift=", "mysdk: ads gift admobmy initGift ex="};

// `NativePool::getNativeMem` adds the same ending when it looks for a preload, so the two must
// change together.
constexpr std::string_view kPreloadSuffix = "_more";
// These stand in, one by one, for numbers that cannot be read, and their count is the count of
// fields a text must have. The fallback text in `initNativeFull` repeats them.
constexpr std::array kClickDefaults{30, 105, 70, 2, 10};

}  // namespace

// The listeners are joined before `initAds` starts the plug-in, so that none of its first events
// goes unheard.
void AdsAdmobMy::onFirstFrame() {
    BridgeEvents& events = AdmobBridge::events;
    openAd_.listen(events.onOpenAd);
    nativeFull_.listen(events.onNativeFull);
    full_.listen(events.onInterstitial);
    gift_.listen(events.onReward);
    banner_.listen(events.onBn);
    collapsible_.listen(events.onBnCl);
    rectangle_.listen(events.onBnRect);
    reportRevenue(events);
    reportClicks(events);
    reportNativeFull(events.onNativeFull);
    initAds();
}

void AdsAdmobMy::initAds() {
    isEnable = true;
    // The flag is cleared as it is read, so the plug-in starts once; a later call does no more
    // than set `isEnable`.
    if (!std::exchange(isInitPending_, false)) return;
    AdmobBridge::instance->initialize();
    kOpenAd.build(*this, dictionaryPlacementOpenAd);
    kBanner.build(*this, dictionaryPlacementBanner);
    kCollapsible.build(*this, dictionaryPlacementCl);
    kRectangle.build(*this, dictionaryPlacementRect);
    initNative();
    initNativeFull();
    kFull.build(*this, dictionaryPlacementFull);
    kGift.build(*this, dictionaryPlacementGift);
    fullAdNetwork = giftAdNetwork = "admob";
}

void AdsAdmobMy::checkFloorInitRemote() {
    const auto rebuildIfChanged = [this](bool& isNew, const FormatSetUp& format, auto& dictionary) {
        // The comparison has to come before `build`, which merges the new text and would leave no
        // difference to find.
        isNew = changesLadders(dictionary, format.textFor(*this));
        if (isNew) format.build(*this, dictionary);
    };
    rebuildIfChanged(openAd_.isNew, kOpenAd, dictionaryPlacementOpenAd);
    rebuildIfChanged(banner_.isNew, kBanner, dictionaryPlacementBanner);
    rebuildIfChanged(collapsible_.isNew, kCollapsible, dictionaryPlacementCl);
    rebuildIfChanged(rectangle_.isNew, kRectangle, dictionaryPlacementRect);
    // No flag is kept for native placements, so they are built again on each call, changed or not.
    initNative();
    // This format goes without the helper because its rebuild must also derive the second default
    // and send the click settings again.
    nativeFull_.isNew = changesLadders(dictionaryPlacementNativeFull, kNativeFull.textFor(*this));
    if (nativeFull_.isNew) initNativeFull();
    rebuildIfChanged(full_.isNew, kFull, dictionaryPlacementFull);
    rebuildIfChanged(gift_.isNew, kGift, dictionaryPlacementGift);
}

/// Each placement gets a companion, under whose name the advertisement of its next show is preloaded.
void AdsAdmobMy::initNative() {
    if (!kNative.build(*this, dictionaryPlacementNative)) return;
    // The models are gathered first because deriving a companion adds to the dictionary, which
    // must not happen while it is being walked. Leaving out names that already have the ending
    // keeps a second run from making "shop_more_more" out of "shop_more".
    std::vector<const AdPlacementNative*> models;
    for (const auto& [name, adpl] : dictionaryPlacementNative) {
        if (!name.ends_with(kPreloadSuffix)) models.push_back(adpl.get());
    }
    for (const AdPlacementNative* model : models) {
        deriveCompanion(dictionaryPlacementNative, *model, model->placement + std::string(kPreloadSuffix));
    }
    Log::debug("mysdk: ads native admobmy init dicPLNative={}", dictionaryPlacementNative.size());
}

void AdsAdmobMy::initNativeFull() {
    if (!kNativeFull.build(*this, dictionaryPlacementNativeFull)) return;
    deriveSecondDefault(dictionaryPlacementNativeFull, kNativeFull.textFor(*this));
    setConfigNativeFull(Settings::getString("mem_cf_ntfull_lic", "30,105,70,2,10"));
}

void AdsAdmobMy::setConfigNativeFull(const std::string& text) {
    const std::vector<std::string> parts = strings::split(text, ",");
    // A text with the wrong number of fields, such as "30,105,70", is ignored whole, and the
    // plug-in is sent nothing.
    if (parts.size() != kClickDefaults.size()) return;
    // One unreadable field costs only itself: "30,x,70,2,10" still sends 105 as the second value.
    const auto value = [&](int index) { return strings::toInt(parts[index]).value_or(kClickDefaults[index]); };
    AdmobBridge::instance->setConfigNativeFull(value(0), value(1), value(2), value(3), value(4));
}

}  // namespace funfair
