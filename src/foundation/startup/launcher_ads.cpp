// Launcher's part in advertising: the first advertisement of a launch, the wait overlay and the block after a click.

#include "ads/ads_helper.h"
#include "engine/input/input.h"
#include "foundation/device/first_ad.h"
#include "foundation/device/game_helper.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

/// As the time waited for the first advertisement, this ends the wait.
constexpr float kWaitOver = 10000;
/// The configured mode in which the first advertisement may still come after the splash.
constexpr int kKeepsTrying = 2;
constexpr int kIndicatorChild = 1;

bool isInterstitialReady() {
    return AdsHelper::instance->isFull4Show(first_ad::kPlacement, /*isOpenAds=*/true, /*isAll=*/true);
}

}  // namespace

void Launcher::decideFirstAdWait() {
    const bool waits =
        AdsHelper::instance && !AdsHelper::isRemoveAds(0) && AdsHelper::instance->isShowOpenAds(true) >= kKeepsTrying;
    if (!waits) tcheckFirstShow = kWaitOver;
}

void Launcher::tryFirstAdAfterSplash() {
    const int isFirst = StoredInt{"cf_show_first_open", 1}.get();
    Log::debug("mysdk: SdkManager checShowFirst onfn loading isfirst={}, counSessionGame={}", isFirst,
               countSessionGame);
    if (countSessionGame > 1 || isFirst == 1) doShowFirst(false, false);
    if (AdsHelper::instance && AdsHelper::instance->currentConfig.openAdIsShowFirstOpen != kKeepsTrying) {
        isAllowShowFirstOpen = false;
    }
}

bool Launcher::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    Log::debug("mysdk: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}", isSetAllowShowFirst,
               isAllow, isAdsShowFirsted);
    if (AdsHelper::isRemoveAds(0)) {
        isAllowShowFirstOpen = false;
        return false;
    }
    if (isAdsShowFirsted && AdsHelper::instance && !AdsHelper::instance->isShowFulled) {
        if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
        if (GameHelper::instance->showAppOpenAdFirst()) {
            Log::debug("mysdk: doShowFirst show");
            tcheckFirstShow = kWaitOver;
            freezeForAd();
            return true;
        }
        Log::debug("mysdk: doShowFirst not show");
        flagTimeScale = 0;
    }
    if (isAdsShowFirsted) liftOverlay();
    return false;
}

void Launcher::onFirstAdShow() {
    tcheckFirstShow = kWaitOver;
    isAdsShowFirsted = false;
}

void Launcher::waitForFirstAd() {
    constexpr float kCheckPeriod = 0.5f;
    if (!AdsHelper::instance || tcheckFirstShow >= kWaitOver) return;
    const ObjectAdsConfig& config = AdsHelper::instance->currentConfig;
    const auto deadline = static_cast<float>(config.openAdTimeWaitShowFirst);
    if (tcheckFirstShow >= deadline) return;

    tcheckFirstShow += Time::scale() <= kFrozenScale ? Time::unscaledDelta() : Time::delta();
    if (AdsHelper::instance->isShowFulled) {
        tcheckFirstShow = kWaitOver;
        return;
    }
    const bool atDeadline = tcheckFirstShow >= deadline;
    if (tcheckFirstShow - tpreCheck < kCheckPeriod && !atDeadline) return;
    tpreCheck = tcheckFirstShow;
    if (!isAllowShowFirstOpen) return;

    if (first_ad::startsWithPlugin(config.openAdShowtype)) {
        checkForPluginAd(config.openAdShowtype, atDeadline);
    } else {
        checkForInterstitial(config.openAdShowtype, atDeadline);
    }
}

void Launcher::checkForPluginAd(int type, bool atDeadline) {
    constexpr float kPatience = 12;
    const bool fallsBack = type == first_ad::kPluginThenInterstitial;
    if (GameHelper::isOpenAdLoaded()) {
        showFirstAdNow(1);
    } else if (fallsBack && atDeadline) {
        showFirstAdNow(2);
    } else if (fallsBack && tcheckFirstShow >= kPatience && isInterstitialReady()) {
        showFirstAdNow(3);
    }
}

void Launcher::checkForInterstitial(int type, bool atDeadline) {
    if (isInterstitialReady()) {
        Log::debug("mysdk: sdkmanager wait show first ok");
        tcheckFirstShow = kWaitOver;
        stateShowFirstAds = true;
        timeCount4ShowFirstAds = 0;
        popupShowFirstAds->setActive(true);
        Time::setScale(0);
    } else if (atDeadline && type == first_ad::kInterstitialThenPlugin) {
        showFirstAdNow(4);
    }
}

void Launcher::countDownToFirstAd() {
    constexpr float kOverlaySeconds = 1;
    if (!stateShowFirstAds) return;
    timeCount4ShowFirstAds += Time::unscaledDelta();
    // Whatever has come in the way during that second, the game must not stay frozen under the overlay.
    if (Time::hasReached(timeCount4ShowFirstAds, kOverlaySeconds) && !showFirstAdNow(5)) liftOverlay();
}

bool Launcher::showFirstAdNow(int reason) {
    Log::debug("mysdk: SdkManager doShowFirst Update{}", reason);
    tcheckFirstShow = kWaitOver;
    stateShowFirstAds = false;
    return doShowFirst(false, false);
}

void Launcher::freezeForAd() {
    flagTimeScale = 1;
    Time::setScale(0);
    callbackPauseGame(true);
}

void Launcher::resumeAfterAd() {
    flagTimeScale = 0;
    Time::setScale(1);
    callbackPauseGame(false);
}

void Launcher::liftOverlay() {
    popupShowFirstAds->setActive(false);
    Time::setScale(1);
}

void Launcher::releaseStuckFreeze() {
    constexpr int kPatienceFrames = 200;
    if (flagTimeScale <= 0 || Time::scale() != 0) return;
    if (++flagTimeScale <= kPatienceFrames || !Input::isHeld()) return;
    flagTimeScale = 0;
    liftOverlay();
}

bool Launcher::isShowSplash() const {
    if (SettingsStore::instance().getInt("cf_open_ad_showat", 0) == 1) return true;
    return !AdsHelper::isRemoveAds(0) && AdsHelper::instance->isShowOpenAds(true) <= 0;
}

void Launcher::showWait4ShowFull() {
    constexpr int kOverlayFrames = 90;
    isShowWaitShowfull = kOverlayFrames;
    popupShowFirstAds->child(kIndicatorChild).setActive(true);
    popupShowFirstAds->setActive(true);
}

void Launcher::closeWaitShowFull() {
    if (std::exchange(isShowWaitShowfull, 0) > 0) popupShowFirstAds->setActive(false);
}

void Launcher::showWaitCommon() {
    popupShowFirstAds->child(kIndicatorChild).setActive(false);
    popupShowFirstAds->setActive(true);
}

void Launcher::onClickAd() {
    constexpr float kSecondsToLeave = 2.5f;
    isClickAd = statusClickAd = true;
    GameHelper::permitOpenAd(false);
    after(kSecondsToLeave, [this] {
        if (!statusClickAd) return;
        isClickAd = statusClickAd = false;
        GameHelper::permitOpenAd(true);
        Log::debug("mysdk: sdkmanager ad click but not openLink");
    });
}

void Launcher::onPause(bool paused) {
    // Long enough for the plug-in to have seen the return and let it pass.
    constexpr float kSecondsAfterReturn = 0.35f;
    closeWaitShowFull();
    if (!isClickAd) return;
    statusClickAd = false;
    if (paused) return;
    isClickAd = false;
    after(kSecondsAfterReturn, [] { GameHelper::permitOpenAd(true); });
}

}  // namespace funfair
