// AdsAdmobMy: its start, and its placements from configuration.

#include "ads/admob/admob_bridge.h"
#include "ads/admob/ads_admob_my.h"
#include "ads/admob/format_set_up.h"
#include "engine/storage/settings.h"

namespace funfair {
namespace {

using Cf = ObjectAdsCf;

constexpr FormatSetUp kOpenAd{&Cf::adCfPlacementOpen, "ads full admobmy init adCfPlacementOpen=",
                              "mysdk: ads full openad admobmy initopenad ex="};
constexpr FormatSetUp kBanner{&Cf::adCfPlacementBanner,
                              "mysdk: ads bn admobmy adCfPlacementBanner=", "mysdk: ads bn admobmy initBanner ex="};
constexpr FormatSetUp kCollapsible{&Cf::adCfPlacementCollapse, "mysdk: ads bncl admobmy adCfPlacementCollapse=",
                                   "mysdk: ads bncl admobmy initBanner collapse ex="};
constexpr FormatSetUp kRectangle{&Cf::adCfPlacementRect, "mysdk: ads rect admobmy adCfPlacementRect=",
                                 "mysdk: ads rect admobmy initBanner Rect ex="};
constexpr FormatSetUp kNative{&Cf::adCfPlacementNative, "ads native admobmy init stepFloorECPMNative=",
                              "mysdk: ads native admobmy initBanner ex="};
constexpr FormatSetUp kNativeFull{&Cf::adCfPlacementNtFull, "ads full nt admobmy init adCfPlacementNativeFull=",
                                  "mysdk: ads full nt admobmy initNativeFull ex="};
constexpr FormatSetUp kFull{&Cf::adCfPlacementFull,
                            "ads full admobmy init adCfPlacementFull=", "mysdk: ads full admobmy initFull ex="};
constexpr FormatSetUp kGift{&Cf::adCfPlacementGift,
                            "ads gift admobmy init adCfPlacementGift=", "mysdk: ads gift admobmy initGift ex="};

constexpr std::string_view kPreloadSuffix = "_more";
constexpr std::array kClickDefaults{30, 105, 70, 2, 10};

}  // namespace

void AdsAdmobMy::onFirstFrame() {
    BridgeEvents& events = AdsAdmobMyBridge::events;
    openAd_.listen(events.onOpenAd);
    nativeFull_.listen(events.onNativeFull);
    full_.listen(events.onInterstitial);
    gift_.listen(events.onReward);
    banner_.listen(events.onBN);
    collapsible_.listen(events.onBNCl);
    rectangle_.listen(events.onBNRect);
    reportRevenue(events);
    reportClicks(events);
    reportNativeFull(events.onNativeFull);
    InitAds();
}

void AdsAdmobMy::InitAds() {
    isEnable = true;
    if (!std::exchange(isdoinit, false)) return;
    AdsAdmobMyBridge::Instance->Initialize();
    kOpenAd.build(*this, dicPLOpenAd);
    kBanner.build(*this, dicPLBanner);
    kCollapsible.build(*this, dicPLCl);
    kRectangle.build(*this, dicPLRect);
    initNative();
    initNativeFull();
    kFull.build(*this, dicPLFull);
    kGift.build(*this, dicPLGift);
    fullAdNetwork = giftAdNetwork = "admob";
}

void AdsAdmobMy::checkFloorInitRemote() {
    const auto rebuildIfChanged = [this](bool& isNew, const FormatSetUp& format, auto& dic) {
        isNew = changesLadders(dic, format.textFor(*this));
        if (isNew) format.build(*this, dic);
    };
    rebuildIfChanged(openAd_.isNew, kOpenAd, dicPLOpenAd);
    rebuildIfChanged(banner_.isNew, kBanner, dicPLBanner);
    rebuildIfChanged(collapsible_.isNew, kCollapsible, dicPLCl);
    rebuildIfChanged(rectangle_.isNew, kRectangle, dicPLRect);
    initNative();
    nativeFull_.isNew = changesLadders(dicPLNtFull, kNativeFull.textFor(*this));
    if (nativeFull_.isNew) initNativeFull();
    rebuildIfChanged(full_.isNew, kFull, dicPLFull);
    rebuildIfChanged(gift_.isNew, kGift, dicPLGift);
}

/// Each placement gets a companion, under whose name the advertisement of its next show is preloaded.
void AdsAdmobMy::initNative() {
    if (!kNative.build(*this, dicPLNative)) return;
    std::vector<const AdPlacementNative*> models;
    for (const auto& [name, adpl] : dicPLNative) {
        if (!name.ends_with(kPreloadSuffix)) models.push_back(adpl.get());
    }
    for (const AdPlacementNative* model : models) {
        deriveCompanion(dicPLNative, *model, model->placement + std::string(kPreloadSuffix));
    }
    Log::debug("mysdk: ads native admobmy init dicPLNative={}", dicPLNative.size());
}

void AdsAdmobMy::initNativeFull() {
    if (!kNativeFull.build(*this, dicPLNtFull)) return;
    deriveSecondDefault(dicPLNtFull, kNativeFull.textFor(*this));
    setCfNtFull(Settings::getString("mem_cf_ntfull_lic", "30,105,70,2,10"));
}

void AdsAdmobMy::setCfNtFull(const std::string& text) {
    const std::vector<std::string> parts = strings::split(text, ",");
    if (parts.size() != kClickDefaults.size()) return;
    const auto value = [&](int index) { return strings::toInt(parts[index]).value_or(kClickDefaults[index]); };
    AdsAdmobMyBridge::Instance->setCfNtFull(value(0), value(1), value(2), value(3), value(4));
}

}  // namespace funfair
