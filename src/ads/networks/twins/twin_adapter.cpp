#include "ads/networks/twins/twin_adapter.h"

#include "ads/adapters/placement_builder.h"
#include "ads/ads_helper.h"
#include "ads/networks/twins/twin_bridge.h"

namespace funfair {
namespace {

/// A shorter text gives way to the built-in ladder.
constexpr std::size_t kShortestLadderText = 3;

template <class Bridge>
TwinForwarder& instanceOf() {
    return *Bridge::Instance;
}

constexpr TwinProfile kMyTarget{
    .name = "mytarget",
    .network = "mytarget",
    .bridge = instanceOf<AdsMyTargetBridge>,
    .events = AdsMyTargetBridge::events,
    .bannerLadder = &ObjectAdsCf::mytargetStepFloorECPMBanner,
    .fullLadder = &ObjectAdsCf::mytargetStepFloorECPMFull,
    .giftLadder = &ObjectAdsCf::mytargetStepFloorECPMGift,
    .unloadsAtShow = false,
};

constexpr TwinProfile kYandex{
    .name = "myYandex",
    .network = "yandex",
    .bridge = instanceOf<AdsMyYandexBridge>,
    .events = AdsMyYandexBridge::events,
    .bannerLadder = &ObjectAdsCf::yandexStepFloorECPMBanner,
    .fullLadder = &ObjectAdsCf::yandexStepFloorECPMFull,
    .giftLadder = &ObjectAdsCf::yandexStepFloorECPMGift,
    .unloadsAtShow = true,
};

}  // namespace

AdsMyTarget::AdsMyTarget() : TwinAdapter(kMyTarget) {}

AdsMyYandex::AdsMyYandex() : TwinAdapter(kYandex) {}

void TwinAdapter::InitAds() {
    profile_.bridge().Initialize();
    isEnable = true;
}

void TwinAdapter::onFirstFrame() {
    if (!advhelper) return;
    initBanner();
    initFull();
    initGift();
    fullAdNetwork = giftAdNetwork = profile_.network;
    subscriptions_.add(profile_.events.onBN.Loaded, std::bind_front(&TwinAdapter::OnBannerAdLoadedEvent, this));
    subscriptions_.add(profile_.events.onBN.LoadFail, std::bind_front(&TwinAdapter::OnBannerAdLoadFailedEvent, this));
    full_.listen(profile_.events.onInterstitial);
    gift_.listen(profile_.events.onReward);
}

const std::string& TwinAdapter::ladderText(std::string ObjectAdsCf::*field) {
    std::string& text = advhelper->currConfig.*field;
    if (text.size() < kShortestLadderText) text = ObjectAdsCf::builtIn(field);
    return text;
}

void TwinAdapter::initBanner() {
    setOnlyLadder(dicPLBanner, PLBnDefault, ladderText(profile_.bannerLadder));
}

void TwinAdapter::initFull() {
    setOnlyLadder(dicPLFull, PLFullDefault, ladderText(profile_.fullLadder));
}

void TwinAdapter::initGift() {
    setOnlyLadder(dicPLGift, PLGiftDefault, ladderText(profile_.giftLadder));
}

// ---- The banner, which the plug-in loads and shows in one call

bool TwinAdapter::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb,
                             float dxCenter, bool /*highP*/) {
    AdPlacementBanner* adpl = getPlBanner(placement, 0);
    if (!adpl) {
        cb(AD_LOAD_FAIL);
        return false;
    }
    adpl->isShow = true;
    adpl->posBanner = pos;
    bnWidth = width;
    _membnDxCenter = dxCenter;
    if (adpl->isLoading) {
        profile_.bridge().setBannerPos(pos, width, dxCenter);
        return false;
    }
    adpl->adECPM.idxCurrEcpm = 0;
    const AdECPMItem* loaded = adpl->adECPM.firstLoadedRung();
    if (!loaded) {
        loadBanner(placement, isCollapse, std::move(cb));
        return false;
    }
    adpl->isRealShow = true;
    askForBanner(*adpl, *loaded);
    cb(AD_SHOW);
    return true;
}

void TwinAdapter::loadBanner(const std::string& placement, bool /*isCollapse*/, AdCallBack cb) {
    AdPlacementBanner* adpl = getPlBanner(placement, 0);
    if (!adpl) return cb(AD_LOAD_FAIL);
    adpl->cbLoad = std::move(cb);
    if (adpl->isLoading) return;
    adpl->adECPM.idxCurrEcpm = 0;
    tryLoadBanner(*adpl);
}

void TwinAdapter::tryLoadBanner(AdPlacementBanner& adpl) {
    const AdECPMItem* rung = adpl.adECPM.currentRung();
    if (!rung) return adpl.cbLoad.callOnce(AD_LOAD_FAIL);
    adpl.isLoading = true;
    adpl.isloaded = false;
    askForBanner(adpl, *rung);
}

void TwinAdapter::askForBanner(const AdPlacementBanner& adpl, const AdECPMItem& rung) {
    const int orien = static_cast<int>(advhelper->bnOrien);
    profile_.bridge().showBanner(rung.adsId, adpl.posBanner, bnWidth, orien, false, _membnDxCenter);
}

void TwinAdapter::OnBannerAdLoadedEvent(const AdReport&) {
    AdPlacementBanner& adpl = *findPlacement(dicPLBanner, PLBnDefault);
    if (AdECPMItem* rung = adpl.adECPM.currentRung(); rung && adpl.isLoading) rung->isLoaded = true;
    adpl.isLoading = false;
    adpl.isloaded = true;
    if (adpl.isShow && advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
    // Each step of a walk is a show, so one that was made after a hide has put the banner up again.
    if (!adpl.isShow) hideBanner();
    answerBannerLoad(adpl, AD_LOAD_OK);
}

void TwinAdapter::OnBannerAdLoadFailedEvent(const AdReport&) {
    AdPlacementBanner& adpl = *findPlacement(dicPLBanner, PLBnDefault);
    if (!adpl.isLoading) return;
    AdECPMs& ladder = adpl.adECPM;
    const bool hasNext = ladder.hasNextRung();
    // A rung that has loaded before ends the walk as a success: the plug-in still has its banner.
    if (hasNext && !ladder.list[++ladder.idxCurrEcpm].isLoaded) return tryLoadBanner(adpl);
    ladder.idxCurrEcpm = 0;
    adpl.isLoading = false;
    const AD_State outcome = hasNext ? AD_LOAD_OK : AD_LOAD_FAIL;
    AdsProcessCB::Enqueue({this, [this, &adpl, outcome] { answerBannerLoad(adpl, outcome); }});
}

void TwinAdapter::answerBannerLoad(AdPlacementBanner& adpl, AD_State outcome) {
    adpl.cbLoad.callOnce(outcome);
    outcome == AD_LOAD_OK ? advhelper->onBannerLoadOk(adsType) : advhelper->onBannerLoadFail(adsType);
}

void TwinAdapter::hideBanner() {
    markHidden(dicPLBanner);
    profile_.bridge().hideBanner();
}

void TwinAdapter::destroyBanner() {
    markDestroyed(dicPLBanner);
    profile_.bridge().hideBanner();
}

// ---- Full-screen formats. A show that the plug-in refuses is reported as failed too, so its answer is not read.

void TwinAdapter::tryLoadFull(AdPlacementFull& adpl) {
    if (const auto id = full_.takeRung(adpl)) profile_.bridge().loadFull(*id);
}

bool TwinAdapter::showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallBack cb) {
    isFull2 = isShow2;
    return full_.show(placement, timeDelay, std::move(cb), [this](const std::string&) {
        profile_.bridge().showFull();
        return true;
    });
}

void TwinAdapter::clearCurrFull(const std::string& placement) {
    if (full_.clear(placement)) profile_.bridge().clearCurrFull();
}

void TwinAdapter::tryloadGift(AdPlacementFull& adpl) {
    if (const auto id = gift_.takeRung(adpl)) profile_.bridge().loadGift(*id);
}

bool TwinAdapter::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    return gift_.show(placement, timeDelay, std::move(cb), [this](const std::string&) {
        profile_.bridge().showGift();
        return true;
    });
}

void TwinAdapter::clearCurrGift(const std::string& placement) {
    if (gift_.clear(placement)) profile_.bridge().clearCurrGift();
}

}  // namespace funfair
