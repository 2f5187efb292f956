// AdsIron: the banner, and the watchdog over its first load.

#include "ads/ads_helper.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "foundation/startup/sdk_manager.h"

namespace funfair {
namespace {

constexpr float kWatchdogSeconds = 85;
// The client needs a moment between destroying a banner and loading another.
constexpr float kAfterWatchdogSeconds = 2;
constexpr float kAfterMoveSeconds = 0.25f;

/// A width of this or less asks for the whole screen's; one between the two says nothing.
constexpr int kAdaptiveWidth = -2;
constexpr int kLeastWidth = 10;
constexpr int kAdaptiveHeight = 60;
constexpr int kFixedHeight = 50;

}  // namespace

void AdsIron::addBannerEvents() {
    IronSourceClient::Events& events = client().banner;
    events.loaded.add(this, &AdsIron::BannerAdLoadedEvent);
    events.loadFailed.add(this, &AdsIron::BannerAdLoadFailedEvent);
    events.clicked.add(this, [] { SDKManager::Instance->onClickAd(); });
    events.opened.add(this, &AdsIron::hideOthersIfCurrent);
}

bool AdsIron::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb, float,
                         bool) {
    AdPlacementBanner* adpl = getPlBanner(placement, 0);
    if (!adpl) {
        cb(AD_LOAD_FAIL);
        return false;
    }
    const bool moves = posBnCurr != -1 && posBnCurr != pos;
    if (moves) destroyBanner();
    adpl->posBanner = pos;
    adpl->isShow = true;
    bnWidth = width;
    if (adpl->isloaded) {
        if (!adpl->isRealShow) display(*adpl);
        advhelper->hideOtherBanner(adsType);
        return true;
    }
    posBnCurr = pos;
    if (moves) {
        waitLoadBannerWhenDestroy(*adpl, std::move(cb));
    } else {
        loadBanner(placement, isCollapse, std::move(cb));
    }
    return false;
}

void AdsIron::display(AdPlacementBanner& adpl) {
    adpl.isRealShow = true;
    advhelper->hideOtherBanner(adsType);
    client().displayBanner();
}

void AdsIron::hideOthersIfCurrent() {
    if (advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
}

void AdsIron::loadBanner(const std::string& placement, bool, AdCallBack cb) {
    AdPlacementBanner* adpl = getPlBanner(placement, 0);
    if (!adpl) return cb(AD_LOAD_FAIL);
    adpl->cbLoad = std::move(cb);
    if (adpl->isLoading) return;
    adpl->countLoad = 0;
    ++adpl->idWalk;
    tryLoadBanner(*adpl);
}

void AdsIron::waitLoadBannerWhenDestroy(AdPlacementBanner& adpl, AdCallBack cb) {
    adpl.cbLoad = std::move(cb);
    if (std::exchange(adpl.isLoading, true)) return;
    ++adpl.idWalk;
    after(kAfterMoveSeconds, [this, &adpl] {
        adpl.countLoad = 0;
        tryLoadBanner(adpl);
    });
}

void AdsIron::tryLoadBanner(AdPlacementBanner& adpl) {
    adpl.isLoading = isAdsInited && adpl.countLoad < toTryLoad;
    if (!adpl.isLoading) {
        adpl.cbLoad.callOnce(AD_LOAD_FAIL);
        if (isAdsInited) advhelper->onBannerLoadFail(adsType);
        return;
    }
    adpl.isRealShow = adpl.isloaded = false;
    if (bnWidth <= kAdaptiveWidth) bannerSize_ = {client().screenWidth(), kAdaptiveHeight, true};
    if (bnWidth >= kLeastWidth) bannerSize_ = {bnWidth, kFixedHeight, bannerSize_.isAdaptive};
    using enum IronSourceClient::BannerPosition;
    client().loadBanner(bannerSize_, AD_BANNER_POS(adpl.posBanner) == AD_BANNER_POS::TOP ? Top : Bottom);
    if (statusLoadBanner == BannerWatch::Idle) statusLoadBanner = BannerWatch::Waiting;
    if (statusLoadBanner == BannerWatch::Waiting) run(waitCheckLoadBannerErr(adpl));
}

Routine AdsIron::waitCheckLoadBannerErr(Ref<AdPlacementBanner> adpl) {
    co_await seconds(kWatchdogSeconds);
    if (statusLoadBanner != BannerWatch::Waiting) co_return;
    statusLoadBanner = BannerWatch::Idle;
    destroyBanner();
    adpl->isLoading = false;
    const int walk = adpl->idWalk;
    co_await seconds(kAfterWatchdogSeconds);
    if (adpl->idWalk != walk) co_return;
    ++adpl->countLoad;
    tryLoadBanner(*adpl);
}

void AdsIron::BannerAdLoadedEvent(const std::string& /*network*/) {
    AdPlacementBanner& adpl = *findPlacement(dicPLBanner, PLBnDefault);
    statusLoadBanner = BannerWatch::Answered;
    adpl.countLoad = 0;
    adpl.isLoading = false;
    adpl.isloaded = true;
    ++adpl.idWalk;
    if (adpl.isShow) {
        if (!adpl.isRealShow && advhelper->isShowBanner) display(adpl);
        hideOthersIfCurrent();
    } else {
        hideBanner();
    }
    adpl.cbLoad.callOnce(AD_LOAD_OK);
    advhelper->onBannerLoadOk(adsType);
}

void AdsIron::BannerAdLoadFailedEvent() {
    AdPlacementBanner& adpl = *findPlacement(dicPLBanner, PLBnDefault);
    statusLoadBanner = BannerWatch::Answered;
    if (!adpl.isLoading) return;
    adpl.isLoading = adpl.isloaded = false;
    retryAfterLastRung(adpl, [this, &adpl] { tryLoadBanner(adpl); });
}

void AdsIron::hideBanner() {
    markHidden(dicPLBanner);
    client().hideBanner();
}

void AdsIron::destroyBanner() {
    markDestroyed(dicPLBanner);
    posBnCurr = -1;
    client().destroyBanner();
}

}  // namespace funfair
