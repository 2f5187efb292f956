// Launcher's part in advertising: the first advertisement of a launch, the wait overlay and the block after a click.

#include "engine/input/input.h"
#include "foundation/device/first_ad.h"
#include "foundation/device/game_helper.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/advertising_service.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

/// As the time waited for the first advertisement, this ends the wait.
constexpr float kWaitOver = 10000;
/// The configured mode in which the first advertisement may still come after the splash.
constexpr int kKeepsTrying = 2;
constexpr int kIndicatorChild = 1;

AdvertisingService* advertising() {
    return AdvertisingService::current();
}

// Without advertising this is false, so a false answer does not prove that there is an advertising
// service to call.
bool isRemoved() {
    AdvertisingService* ads = advertising();
    return ads && ads->isRemoved();
}

// Needs the advertising to be there. Its callers are reached through `waitForFirstAd`, which
// returns early without it.
bool isInterstitialReady() {
    return advertising()->isInterstitialReady(first_ad::kPlacement);
}

}  // namespace

void Launcher::decideFirstAdWait() {
    const bool waits = advertising() && !isRemoved() && advertising()->openAdMode() >= kKeepsTrying;
    // Starting the clock at its end value makes `waitForFirstAd` return on every frame. A mode of
    // 1 does not wait; 2 and above do.
    if (!waits) tcheckFirstShow_ = kWaitOver;
}

void Launcher::tryFirstAdAfterSplash() {
    const int isFirst = StoredInt{"cf_show_first_open", 1}.get();
    Log::debug("mysdk: SdkManager checShowFirst onfn loading isfirst={}, counSessionGame={}", isFirst,
               countSessionGame);
    // The setting matters on the first launch alone: with 0 stored, launch 1 skips this try and
    // launch 2 makes it.
    if (countSessionGame > 1 || isFirst == 1) doShowFirst(false, false);
    if (advertising() && advertising()->firstAdRules().modeAtFirstOpen != kKeepsTrying) {
        isAllowShowFirstOpen = false;
    }
}

bool Launcher::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    Log::debug("mysdk: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}", isSetAllowShowFirst,
               isAllow, isAdsShowFirsted_);
    // Returns with the overlay as it is. When the countdown has raised it, `countDownToFirstAd`
    // lifts it on seeing false.
    if (isRemoved()) {
        isAllowShowFirstOpen = false;
        return false;
    }
    // `isAdsShowFirsted_` is true while the first advertisement has not opened yet, so this is a
    // test that it is still to come.
    if (isAdsShowFirsted_ && advertising() && !advertising()->isShowingInterstitial()) {
        if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
        if (GameHelper::instance->showAppOpenAdFirst()) {
            Log::debug("mysdk: doShowFirst show");
            tcheckFirstShow_ = kWaitOver;
            freezeForAd();
            return true;
        }
        Log::debug("mysdk: doShowFirst not show");
        flagTimeScale = 0;
    }
    // Once the plug-in's advertisement has opened, a late call must not set time running again
    // beneath it.
    if (isAdsShowFirsted_) liftOverlay();
    return false;
}

// Ends the wait and turns later calls of `doShowFirst` into ones that show nothing.
void Launcher::onFirstAdShow() {
    tcheckFirstShow_ = kWaitOver;
    isAdsShowFirsted_ = false;
}

void Launcher::waitForFirstAd() {
    constexpr float kCheckPeriod = 0.5f;
    if (!advertising() || tcheckFirstShow_ >= kWaitOver) return;
    const FirstAdRules rules = advertising()->firstAdRules();
    const auto deadline = static_cast<float>(rules.secondsToWait);
    // The frame that crosses the deadline still makes its check below, and the next one stops
    // here. A wait of 0 seconds therefore never checks at all.
    if (tcheckFirstShow_ >= deadline) return;

    // In a freeze the scaled delta is 0 and the wait would stand still, so real time is taken
    // instead.
    tcheckFirstShow_ += Time::scale() <= kFrozenScale ? Time::unscaledDelta() : Time::delta();
    if (advertising()->isShowingInterstitial()) {
        tcheckFirstShow_ = kWaitOver;
        return;
    }
    const bool atDeadline = tcheckFirstShow_ >= deadline;
    // Looks at most twice a second, except at the deadline, which must not be missed. As
    // `tpreCheck_` starts at -1, the first frame passes at once: 0.02 - (-1) is over 0.5.
    if (tcheckFirstShow_ - tpreCheck_ < kCheckPeriod && !atDeadline) return;
    tpreCheck_ = tcheckFirstShow_;
    // The clock has already moved on, so time spent while the advertisement is held back uses up
    // the wait too.
    if (!isAllowShowFirstOpen) return;

    if (first_ad::startsWithPlugin(rules.showType)) {
        checkForPluginAd(rules.showType, atDeadline);
    } else {
        checkForInterstitial(rules.showType, atDeadline);
    }
}

void Launcher::checkForPluginAd(int type, bool atDeadline) {
    constexpr float kPatience = 12;
    // With a wait of 20 seconds, a loaded app-open advertisement is tried at any check, a ready
    // interstitial is enough from second 12, and at 20 the try is made whatever is ready. With a
    // wait of 12 or less, the deadline branch comes first and the patience never matters.
    const bool fallsBack = type == first_ad::kPluginThenInterstitial;
    if (GameHelper::isOpenAdLoaded()) {
        showFirstAdNow(1);
    } else if (fallsBack && atDeadline) {
        showFirstAdNow(2);
    } else if (fallsBack && tcheckFirstShow_ >= kPatience && isInterstitialReady()) {
        showFirstAdNow(3);
    }
}

void Launcher::checkForInterstitial(int type, bool atDeadline) {
    if (isInterstitialReady()) {
        Log::debug("mysdk: sdkmanager wait show first ok");
        // Ends the polling, so the overlay's second is started once. The try itself follows in
        // `countDownToFirstAd`.
        tcheckFirstShow_ = kWaitOver;
        stateShowFirstAds_ = true;
        timeCount4ShowFirstAds_ = 0;
        popupShowFirstAds->setActive(true);
        // `flagTimeScale` is not raised, so `releaseStuckFreeze` does not start counting for this
        // freeze; the countdown has to end it.
        Time::setScale(0);
    } else if (atDeadline && type == first_ad::kInterstitialThenPlugin) {
        showFirstAdNow(4);
    }
}

void Launcher::countDownToFirstAd() {
    constexpr float kOverlaySeconds = 1;
    if (!stateShowFirstAds_) return;
    // Game time stands still under the overlay, so only unscaled time can bring this to its end.
    timeCount4ShowFirstAds_ += Time::unscaledDelta();
    // Whatever has come in the way during that second, the game must not stay frozen under the overlay.
    if (Time::hasReached(timeCount4ShowFirstAds_, kOverlaySeconds) && !showFirstAdNow(5)) liftOverlay();
}

bool Launcher::showFirstAdNow(int reason) {
    Log::debug("mysdk: SdkManager doShowFirst Update{}", reason);
    tcheckFirstShow_ = kWaitOver;
    // Cleared before the try, so that the countdown cannot make a second one on the next frame.
    stateShowFirstAds_ = false;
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
    // Frames count only while time really stands still; if other code restarts it, the count
    // pauses.
    if (flagTimeScale <= 0 || Time::scale() != 0) return;
    // The count starts at 1, so 200 frozen frames bring it to 201, the first value that passes.
    // From then on, any frame with a held touch ends the freeze.
    if (++flagTimeScale <= kPatienceFrames || !Input::isHeld()) return;
    flagTimeScale = 0;
    liftOverlay();
}

bool Launcher::isShowSplash() const {
    if (SettingsStore::instance().getInt("cf_open_ad_showat", 0) == 1) return true;
    return !isRemoved() && advertising()->openAdMode() <= 0;
}

void Launcher::showWait4ShowFull() {
    constexpr int kOverlayFrames = 90;
    isShowWaitShowfull_ = kOverlayFrames;
    // `showWaitCommon` hides the indicator on this same overlay, so it has to be switched on
    // again.
    popupShowFirstAds->child(kIndicatorChild).setActive(true);
    popupShowFirstAds->setActive(true);
}

void Launcher::closeWaitShowFull() {
    // Hides the overlay only if its frame countdown was running. One raised by `showWaitCommon` or
    // before the first interstitial stays, even though each pause comes through here.
    if (std::exchange(isShowWaitShowfull_, 0) > 0) popupShowFirstAds->setActive(false);
}

void Launcher::showWaitCommon() {
    popupShowFirstAds->child(kIndicatorChild).setActive(false);
    popupShowFirstAds->setActive(true);
}

void Launcher::onClickAd() {
    constexpr float kSecondsToLeave = 2.5f;
    // `isClickAd_` lasts until the return to the app, `statusClickAd_` until the app leaves the
    // front. If it has not left after 2.5 seconds, the timer undoes the click.
    isClickAd_ = statusClickAd_ = true;
    GameHelper::permitOpenAd(false);
    after(kSecondsToLeave, [this] {
        if (!statusClickAd_) return;
        isClickAd_ = statusClickAd_ = false;
        GameHelper::permitOpenAd(true);
        Log::debug("mysdk: sdkmanager ad click but not openLink");
    });
}

void Launcher::onPause(bool paused) {
    // Long enough for the plug-in to have seen the return and let it pass.
    constexpr float kSecondsAfterReturn = 0.35f;
    closeWaitShowFull();
    if (!isClickAd_) return;
    // From here the timer of `onClickAd` does nothing, and the return to the app lifts the block
    // instead.
    statusClickAd_ = false;
    if (paused) return;
    isClickAd_ = false;
    after(kSecondsAfterReturn, [] { GameHelper::permitOpenAd(true); });
}

}  // namespace funfair
