/*
 * Runs banners, interstitials and rewarded advertisements for two networks with one adapter, where
 * a constant profile supplies the bridge, the events and the ladders. The first frame builds the
 * placements and then subscribes to the events, an order the banner handlers need because they use
 * the default placement unchecked. A banner load walks its ladder: a failure report moves to the
 * next rung, and a loaded report marks the rung and ends the walk. The full-screen formats leave
 * their state to slots, which hand out the id to load and take the events directly.
 */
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
    return *Bridge::instance;
}

// The adapter keeps only a reference to its profile, so a profile must have static lifetime, as
// these two have.
constexpr TwinProfile kMyTarget{
    .name = "mytarget",
    .network = "mytarget",
    .bridge = instanceOf<AdsMyTargetBridge>,
    .events = AdsMyTargetBridge::events,
    .bannerLadder = &ObjectAdsConfig::mytargetStepFloorEcpmBanner,
    .fullLadder = &ObjectAdsConfig::mytargetStepFloorEcpmFull,
    .giftLadder = &ObjectAdsConfig::mytargetStepFloorEcpmGift,
    .unloadsAtShow = false,
};

constexpr TwinProfile kYandex{
    .name = "myYandex",
    .network = "yandex",
    .bridge = instanceOf<AdsMyYandexBridge>,
    .events = AdsMyYandexBridge::events,
    .bannerLadder = &ObjectAdsConfig::yandexStepFloorEcpmBanner,
    .fullLadder = &ObjectAdsConfig::yandexStepFloorEcpmFull,
    .giftLadder = &ObjectAdsConfig::yandexStepFloorEcpmGift,
    .unloadsAtShow = true,
};

}  // namespace

AdsMyTarget::AdsMyTarget() : TwinAdapter(kMyTarget) {}

AdsMyYandex::AdsMyYandex() : TwinAdapter(kYandex) {}

void TwinAdapter::initAds() {
    profile_.bridge().initialize();
    isEnable = true;
}

void TwinAdapter::onFirstFrame() {
    // The ladders come from the facade's record, so without a facade nothing is built and no event
    // is heard.
    if (!advHelper) return;
    initBanner();
    initFull();
    initGift();
    fullAdNetwork = giftAdNetwork = profile_.network;
    subscriptions_.add(profile_.events.onBn.loaded, std::bind_front(&TwinAdapter::onBannerAdLoadedEvent, this));
    subscriptions_.add(profile_.events.onBn.loadFail, std::bind_front(&TwinAdapter::onBannerAdLoadFailedEvent, this));
    full_.listen(profile_.events.onInterstitial);
    gift_.listen(profile_.events.onReward);
}

const std::string& TwinAdapter::ladderText(std::string ObjectAdsConfig::*field) {
    // This is a reference into the facade's record, so a built-in ladder is written back and later
    // readers get it too. A text of two characters is replaced; one of three is kept.
    std::string& text = advHelper->currentConfig.*field;
    if (text.size() < kShortestLadderText) text = ObjectAdsConfig::builtIn(field);
    return text;
}

void TwinAdapter::initBanner() {
    setOnlyLadder(dictionaryPlacementBanner, placementBnDefault, ladderText(profile_.bannerLadder));
}

void TwinAdapter::initFull() {
    setOnlyLadder(dictionaryPlacementFull, placementFullDefault, ladderText(profile_.fullLadder));
}

void TwinAdapter::initGift() {
    setOnlyLadder(dictionaryPlacementGift, placementGiftDefault, ladderText(profile_.giftLadder));
}

// ---- The banner, which the plug-in loads and shows in one call

bool TwinAdapter::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb,
                             float dxCenter, bool /*highP*/) {
    AdPlacementBanner* adpl = getPlacementBanner(placement, 0);
    if (!adpl) {
        cb(AdLoadFail);
        return false;
    }
    // These are stored before the loading check, so a walk under way uses them for its next rung,
    // and the loaded report knows that the banner is wanted.
    adpl->isShow = true;
    adpl->positionBanner = pos;
    bnWidth = width;
    membnDxCenter_ = dxCenter;
    if (adpl->isLoading) {
        // The rung in flight was asked for with the old place, so the plug-in is told of the new
        // one directly.
        profile_.bridge().setBannerPosition(pos, width, dxCenter);
        return false;
    }
    adpl->adEcpm.indexCurrentEcpm = 0;
    const AdEcpmItem* loaded = adpl->adEcpm.firstLoadedRung();
    if (!loaded) {
        loadBanner(placement, isCollapse, std::move(cb));
        return false;
    }
    // A rung that has loaded before is asked for again by its id. isLoading stays false, so the
    // report that follows marks no rung, and a failure report is ignored.
    adpl->isRealShow = true;
    askForBanner(*adpl, *loaded);
    cb(AdShow);
    return true;
}

void TwinAdapter::loadBanner(const std::string& placement, bool /*isCollapse*/, AdCallback cb) {
    AdPlacementBanner* adpl = getPlacementBanner(placement, 0);
    if (!adpl) return cb(AdLoadFail);
    // The newest caller replaces an earlier one, even when a walk is already under way and no new
    // one starts.
    adpl->callbackLoad = std::move(cb);
    if (adpl->isLoading) return;
    adpl->adEcpm.indexCurrentEcpm = 0;
    tryLoadBanner(*adpl);
}

void TwinAdapter::tryLoadBanner(AdPlacementBanner& adpl) {
    const AdEcpmItem* rung = adpl.adEcpm.currentRung();
    // Without a current rung there is nothing to ask for, so the caller gets the failure at once
    // and the placement stays as it was.
    if (!rung) return adpl.callbackLoad.callOnce(AdLoadFail);
    adpl.isLoading = true;
    adpl.isLoaded = false;
    askForBanner(adpl, *rung);
}

// Position, width and offset are read afresh at each request, so later rungs follow the latest
// showBanner.
void TwinAdapter::askForBanner(const AdPlacementBanner& adpl, const AdEcpmItem& rung) {
    const int orientation = static_cast<int>(advHelper->bnOrientation);
    profile_.bridge().showBanner(rung.adsId, adpl.positionBanner, bnWidth, orientation, false, membnDxCenter_);
}

void TwinAdapter::onBannerAdLoadedEvent(const AdReport&) {
    AdPlacementBanner& adpl = *findPlacement(dictionaryPlacementBanner, placementBnDefault);
    // Only a walk marks its current rung. After a repeated show the index is back at 0 and need
    // not point to the rung that was shown.
    if (AdEcpmItem* rung = adpl.adEcpm.currentRung(); rung && adpl.isLoading) rung->isLoaded = true;
    adpl.isLoading = false;
    adpl.isLoaded = true;
    if (adpl.isShow && advHelper->bnCurrentShow == adsType) advHelper->hideOtherBanner(adsType);
    // Each step of a walk is a show, so one that was made after a hide has put the banner up again.
    if (!adpl.isShow) hideBanner();
    answerBannerLoad(adpl, AdLoadOk);
}

void TwinAdapter::onBannerAdLoadFailedEvent(const AdReport&) {
    AdPlacementBanner& adpl = *findPlacement(dictionaryPlacementBanner, placementBnDefault);
    if (!adpl.isLoading) return;
    AdEcpms& ladder = adpl.adEcpm;
    // Read before the index moves, since the outcome below depends on it. With three rungs, a
    // failure of rung 0 moves the index to 1 and tries that rung unless it has loaded before. A
    // failure of rung 2 has no next, so the index returns to 0 and the outcome is AdLoadFail.
    const bool hasNext = ladder.hasNextRung();
    // A rung that has loaded before ends the walk as a success: the plug-in still has its banner.
    if (hasNext && !ladder.list[++ladder.indexCurrentEcpm].isLoaded) return tryLoadBanner(adpl);
    ladder.indexCurrentEcpm = 0;
    adpl.isLoading = false;
    const AdState outcome = hasNext ? AdLoadOk : AdLoadFail;
    // Queued so that the callback, which may ask for another load, does not run inside the
    // plug-in's report. isLoading is already false by then.
    MainThreadQueue::enqueue({this, [this, &adpl, outcome] { answerBannerLoad(adpl, outcome); }});
}

void TwinAdapter::answerBannerLoad(AdPlacementBanner& adpl, AdState outcome) {
    // The caller is answered before the facade hears the outcome.
    adpl.callbackLoad.callOnce(outcome);
    outcome == AdLoadOk ? advHelper->onBannerLoadOk(adsType) : advHelper->onBannerLoadFail(adsType);
}

void TwinAdapter::hideBanner() {
    markHidden(dictionaryPlacementBanner);
    profile_.bridge().hideBanner();
}

void TwinAdapter::destroyBanner() {
    markDestroyed(dictionaryPlacementBanner);
    // The plug-in is only asked to hide, as in hideBanner; the difference lies in how the
    // placements are marked.
    profile_.bridge().hideBanner();
}

// ---- Full-screen formats. A show that the plug-in refuses is reported as failed too, so its answer is not read.

void TwinAdapter::tryLoadFull(AdPlacementFull& adpl) {
    // The slot picks the rung; when it gives no id, the plug-in is not called.
    if (const auto id = full_.takeRung(adpl)) profile_.bridge().loadFull(*id);
}

bool TwinAdapter::showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) {
    isFull2 = isShow2;
    return full_.show(placement, timeDelay, std::move(cb), [this](const std::string&) {
        profile_.bridge().showFull();
        return true;
    });
}

void TwinAdapter::clearCurrentFull(const std::string& placement) {
    // The plug-in is told to drop its advertisement only when the slot's own clear returns true,
    // so the two stay in step.
    if (full_.clear(placement)) profile_.bridge().clearCurrentFull();
}

void TwinAdapter::tryloadGift(AdPlacementFull& adpl) {
    if (const auto id = gift_.takeRung(adpl)) profile_.bridge().loadGift(*id);
}

bool TwinAdapter::showGift(const std::string& placement, float timeDelay, AdCallback cb) {
    // The slot takes cb and the delay and decides when the plug-in is called, so nothing here
    // touches the placement.
    return gift_.show(placement, timeDelay, std::move(cb), [this](const std::string&) {
        profile_.bridge().showGift();
        return true;
    });
}

void TwinAdapter::clearCurrentGift(const std::string& placement) {
    if (gift_.clear(placement)) profile_.bridge().clearCurrentGift();
}

}  // namespace funfair
