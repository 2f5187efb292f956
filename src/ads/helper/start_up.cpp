// AdsHelper's answers to the start-up and the device facade, which stand below it and ask through
// AdvertisingService.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/game_ads_helper_bridge.h"

namespace funfair {
namespace {

/// What the start-up hears of a show: that it is on the screen, and that it has ended.
AdCallback toProgress(Callback<AdProgress> heard) {
    // Unowned, as `heard` keeps its own owner.
    return AdCallback::unowned([heard](AdState state) {
        if (state == AdShow) heard(AdProgress::Shown);
        if (isEndingState(state)) heard(AdProgress::Ended);
    });
}

/// As the start-up shows an interstitial: at once, not counted, and with no second one after it.
constexpr FullOptions kAtOnce{.countsRequests = false, .waitsForGap = false, .allowsSecond = false};

}  // namespace

bool AdsHelper::isRemoved() {
    return isRemoveAds(0);
}

int AdsHelper::openAdMode() const {
    return isShowOpenAds(true);
}

FirstAdRules AdsHelper::firstAdRules() const {
    return {.modeAtFirstOpen = currentConfig.openAdIsShowFirstOpen,
            .secondsToWait = currentConfig.openAdTimeWaitShowFirst,
            .showType = currentConfig.openAdShowtype};
}

bool AdsHelper::isShowingInterstitial() const {
    return isShowFulled;
}

int AdsHelper::showingCount() const {
    return count4AdShowing;
}

bool AdsHelper::isInterstitialReady(std::string_view placement) {
    return isFull4Show(placement, /*isOpenAds=*/true, /*isAll=*/true);
}

int AdsHelper::placementFlag(std::string_view placement, int fallback) {
    return getConfigAdsPlacement(placement, fallback)->flagShow;
}

void AdsHelper::loadInterstitial(std::string_view placement, bool isSplash, int level, int kind, bool checksCount) {
    loadFull4ThisTurn(placement, isSplash, level, kind, checksCount);
}

bool AdsHelper::showInterstitial(std::string_view placement, int level, Callback<AdProgress> heard) {
    return showFull(placement, level, kAtOnce, heard ? toProgress(heard) : AdCallback{});
}

bool AdsHelper::showFirstInterstitial(std::string_view placement, int level, Callback<AdProgress> heard) {
    const AdCallback onState = toProgress(heard);
    // The low-floor network may go first for the first interstitial of a launch.
    if (isNewLogFirstOpen == 1 && adsAdmobMyLower &&
        adsAdmobMyLower->showFull(std::string(placement), /*isShow2=*/false, /*timeDelay=*/0, onState)) {
        return true;
    }
    return showFull(placement, level, kAtOnce, onState);
}

void AdsHelper::preloadNative(std::string_view placement) {
    loadNative(placement, /*stillShowWhenRmAd=*/true);
}

void AdsHelper::configureForRegion() {
    configWithRegion(false);
}

void AdsHelper::consentPromptSkipped() {
    GameAdsHelperBridge::onNotShowCmp();
}

void AdsHelper::dropNetworkOrderOfInstall() {
    statusLogicIron = 0;
}

void AdsHelper::checkSpecialConditions() {
    checkChangeSpecialCon();
}

}  // namespace funfair
