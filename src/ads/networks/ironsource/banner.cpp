// AdsIron: the banner, and the watchdog over its first load.

#include "ads/ads_helper.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

constexpr float kWatchdogSeconds = 85;
// The client needs a moment between destroying a banner and loading another.
constexpr float kAfterWatchdogSeconds = 2;
// The pause between destroying a banner at its old place and loading it at the new one.
constexpr float kAfterMoveSeconds = 0.25f;

/// A width of this or less asks for the whole screen's; one between the two says nothing.
constexpr int kAdaptiveWidth = -2;
constexpr int kLeastWidth = 10;
constexpr int kAdaptiveHeight = 60;
constexpr int kFixedHeight = 50;

}  // namespace

void AdsIron::addBannerEvents() {
    IronSourceClient::Events& events = client().banner;
    events.loaded.add(this, &AdsIron::bannerAdLoadedEvent);
    events.loadFailed.add(this, &AdsIron::bannerAdLoadFailedEvent);
    events.clicked.add(this, [] { Launcher::instance->onClickAd(); });
    events.opened.add(this, &AdsIron::hideOthersIfCurrent);
}

bool AdsIron::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb, float,
                         bool) {
    AdPlacementBanner* adpl = getPlacementBanner(placement, 0);
    if (!adpl) {
        cb(AdLoadFail);
        return false;
    }
    const bool moves = positionBnCurrent_ != -1 && positionBnCurrent_ != pos;
    // The client learns a position only with a load, so a move needs a new banner. The destroy
    // comes before the fields below are set because it marks the placements, and it resets
    // positionBnCurrent_, which is why the move is worked out first.
    if (moves) destroyBanner();
    adpl->positionBanner = pos;
    adpl->isShow = true;
    bnWidth = width;
    if (adpl->isLoaded) {
        // A loaded banner is answered by the return value alone; cb is not called.
        if (!adpl->isRealShow) display(*adpl);
        advHelper->hideOtherBanner(adsType);
        return true;
    }
    positionBnCurrent_ = pos;
    if (moves) {
        waitLoadBannerWhenDestroy(*adpl, std::move(cb));
    } else {
        loadBanner(placement, isCollapse, std::move(cb));
    }
    return false;
}

void AdsIron::display(AdPlacementBanner& adpl) {
    adpl.isRealShow = true;
    advHelper->hideOtherBanner(adsType);
    client().displayBanner();
}

void AdsIron::hideOthersIfCurrent() {
    if (advHelper->bnCurrentShow == adsType) advHelper->hideOtherBanner(adsType);
}

void AdsIron::loadBanner(const std::string& placement, bool, AdCallback cb) {
    AdPlacementBanner* adpl = getPlacementBanner(placement, 0);
    if (!adpl) return cb(AdLoadFail);
    adpl->callbackLoad = std::move(cb);
    // A request during a load only replaces the callback, so the newest caller gets the answer.
    if (adpl->isLoading) return;
    adpl->countLoad = 0;
    // Tells a watchdog that is in its second wait that a newer walk has taken over.
    ++adpl->idWalk;
    tryLoadBanner(*adpl);
}

void AdsIron::waitLoadBannerWhenDestroy(AdPlacementBanner& adpl, AdCallback cb) {
    adpl.callbackLoad = std::move(cb);
    // The flag is set before the pause, so a loadBanner that comes during it leaves its callback
    // and does not start a second load.
    if (std::exchange(adpl.isLoading, true)) return;
    ++adpl.idWalk;
    after(kAfterMoveSeconds, [this, &adpl] {
        adpl.countLoad = 0;
        tryLoadBanner(adpl);
    });
}

void AdsIron::tryLoadBanner(AdPlacementBanner& adpl) {
    // Before the client has started, the caller hears of the failure but the facade does not.
    adpl.isLoading = isAdsInited_ && adpl.countLoad < toTryLoad;
    if (!adpl.isLoading) {
        adpl.callbackLoad.callOnce(AdLoadFail);
        if (isAdsInited_) advHelper->onBannerLoadFail(adsType);
        return;
    }
    adpl.isRealShow = adpl.isLoaded = false;
    // A width of -2 gives the screen's width by 60, adaptive. A width of 320 gives 320 by 50 and
    // keeps the adaptive flag of the size before. A width of 0 leaves the whole size as it was.
    if (bnWidth <= kAdaptiveWidth) bannerSize_ = {client().screenWidth(), kAdaptiveHeight, true};
    if (bnWidth >= kLeastWidth) bannerSize_ = {bnWidth, kFixedHeight, bannerSize_.isAdaptive};
    using enum IronSourceClient::BannerPosition;
    client().loadBanner(bannerSize_, BannerPosition(adpl.positionBanner) == BannerPosition::Top ? Top : Bottom);
    if (statusLoadBanner_ == BannerWatch::Idle) statusLoadBanner_ = BannerWatch::Waiting;
    // Each load made before the client's first answer gets its own watchdog. Once the status is
    // Answered it stays so, and no more are started.
    if (statusLoadBanner_ == BannerWatch::Waiting) run(waitCheckLoadBannerErr(adpl));
}

Routine AdsIron::waitCheckLoadBannerErr(Ref<AdPlacementBanner> adpl) {
    co_await seconds(kWatchdogSeconds);
    if (statusLoadBanner_ != BannerWatch::Waiting) co_return;
    // Idle during the pause makes another watchdog that wakes in it leave without a second
    // destroy.
    statusLoadBanner_ = BannerWatch::Idle;
    destroyBanner();
    adpl->isLoading = false;
    // A new request or a loaded banner during the pause raises the number, and this routine then
    // gives way. Otherwise the next attempt comes 87 seconds after the silent one, which counts
    // towards toTryLoad.
    const int walk = adpl->idWalk;
    co_await seconds(kAfterWatchdogSeconds);
    if (adpl->idWalk != walk) co_return;
    ++adpl->countLoad;
    tryLoadBanner(*adpl);
}

void AdsIron::bannerAdLoadedEvent(const std::string& /*network*/) {
    AdPlacementBanner& adpl = *findPlacement(dictionaryPlacementBanner, placementBnDefault);
    statusLoadBanner_ = BannerWatch::Answered;
    adpl.countLoad = 0;
    adpl.isLoading = false;
    adpl.isLoaded = true;
    ++adpl.idWalk;
    if (adpl.isShow) {
        // The client's banner goes up here only if it is still wanted and not already shown.
        if (!adpl.isRealShow && advHelper->isShowBanner) display(adpl);
        hideOthersIfCurrent();
    } else {
        hideBanner();
    }
    adpl.callbackLoad.callOnce(AdLoadOk);
    advHelper->onBannerLoadOk(adsType);
}

void AdsIron::bannerAdLoadFailedEvent() {
    AdPlacementBanner& adpl = *findPlacement(dictionaryPlacementBanner, placementBnDefault);
    statusLoadBanner_ = BannerWatch::Answered;
    // A failure outside a load still ends the watch, but changes nothing on the placement.
    if (!adpl.isLoading) return;
    adpl.isLoading = adpl.isLoaded = false;
    retryAfterLastRung(adpl, [this, &adpl] { tryLoadBanner(adpl); });
}

void AdsIron::hideBanner() {
    markHidden(dictionaryPlacementBanner);
    client().hideBanner();
}

void AdsIron::destroyBanner() {
    markDestroyed(dictionaryPlacementBanner);
    positionBnCurrent_ = -1;
    client().destroyBanner();
}

}  // namespace funfair
