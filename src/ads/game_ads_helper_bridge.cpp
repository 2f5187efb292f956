/*
 * Turns named text messages from the device into calls on the ad facade, the launcher, analytics
 * and settings. App-open messages are queued for the main thread, while consent, tracking
 * permission and the app's leaving and returning are handled within the call. A request for an
 * app-open advertisement passes several refusals, then tries the formats in the configured order
 * and freezes the launcher if one starts. Leaving and returning work as a pair: the first marks
 * the facade's watches, and the second looks for those marks.
 */
#include "ads/game_ads_helper_bridge.h"

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "foundation/device/first_ad.h"
#include "foundation/device/game_helper.h"
#include "foundation/device/game_helper_android.h"
#include "foundation/startup/launcher.h"
#include "foundation/util/main_thread_queue.h"

namespace funfair {
namespace {

using Watch = AdsHelper::Watch;

constexpr int kAppOpenFormat = 10;
/// How long a close may take to arrive after the app has come back.
constexpr float kCloseGraceSeconds = 2;

}  // namespace

void GameAdsHelperBridge::onCreate() {
    // The first bridge stays the shared instance; a later one leaves it alone and is not renamed.
    if (instance) return;
    instance = this;
    object().name = kObjectName;
}

void GameAdsHelperBridge::onMessage(std::string_view method, const std::string& description) {
    // The text is captured by value because the handler runs later, when the caller's string may
    // be gone.
    const auto queue = [&](void (GameAdsHelperBridge::*handler)(const std::string&)) {
        MainThreadQueue::enqueue({this, [this, handler, description] { (this->*handler)(description); }});
    };
    if (method == "showOpenAd") return queue(&GameAdsHelperBridge::showOpenAd);
    if (method == "showOpenAdsRe") return queue(&GameAdsHelperBridge::showOpenAdsRe);
    if (method == "onShowOpenNative") return queue(&GameAdsHelperBridge::onShowOpenNative);
    if (method == "onOpenAdPaidEvent") return queue(&GameAdsHelperBridge::onOpenAdPaidEvent);
    if (method == "requestIDFACallBack") return requestIdfaCallback(description);
    if (method == "gameIsResignActive") return gameIsResignActive();
    if (method == "gameIsBecomeActive") return gameIsBecomeActive();
    // Consent arrives in two steps, under either platform's names: the form being shown is
    // remembered and passed on as state 0, and the resulting text follows as state 1.
    if (method == "AndroidCBOnShowCMP" || method == "iOSCBOnShowCMP") {
        Log::debug("mysdk: GameAdsHelperBridge {}", method);
        onshowCmp();
        callbackRequestGdpr(0, description);
    } else if (method == "AndroidCBCMP" || method == "iOSCBCMP") {
        Log::debug("mysdk: GameAdsHelperBridge {}={}", method, description);
        callbackRequestGdpr(1, description);
    }
    // onAdImpressionOpenNative asks for nothing: the paid event does the counting.
}

void GameAdsHelperBridge::onshowCmp() {
    Settings::setInt("mem_show_CMP", 1);
}

void GameAdsHelperBridge::onNotShowCmp() {
    // The stored mark of a shown form is left as it is; listeners get only state 0 with the text
    // "0".
    Log::debug("mysdk: GameAdsHelperBridge onNotShowCMP");
    callbackRequestGdpr(0, "0");
}

void GameAdsHelperBridge::showOpenAd(const std::string& description) {
    Log::debug("mysdk: ads open call _showOpenAds={}", description);
    // The refusal flag is read and reset before the other checks, so it is used up even when an
    // advertisement is already showing or there is no facade.
    const Ref<AdsHelper> ads = AdsHelper::instance;
    const bool isAdsShowing = ads && ads->count4AdShowing > 0;
    // A refusal holds for one return to the app.
    const bool isAllowed = !GameHelper::instance || std::exchange(GameHelper::instance->isAlowShowOpen, true);
    Log::debug("mysdk: ads open _showOpenAds isAdsShowing={}", isAdsShowing ? "True" : "False");
    if (!isAllowed || isAdsShowing || !ads || ads->isShowOpenAds(false) <= 0) return;

    // Handed to the interstitial only, to undo the freeze below once its state is an ending one.
    const auto resume = [](AdState state) {
        if (isEndingState(state)) Launcher::instance->resumeAfterAd();
    };
    const int type = ads->currentConfig.openAdShowtype;
    // These two types try the open advertisement first and the interstitial second; other types do
    // it the other way round. The chain of || stops at the first that starts, so at most one is
    // shown.
    const bool openAdFirst = type == 0 || type == first_ad::kPluginThenInterstitial;
    const bool started =
        (openAdFirst && ads->showOpenAds()) ||
        ads->showFull(AdsBase::placementFullSplash, first_ad::kAnyLevel,
                      {.showsWait = true, .countsRequests = false, .waitsForGap = false, .allowsSecond = false},
                      {this, resume}) ||
        (!openAdFirst && ads->showOpenAds());
    if (started) {
        Launcher::instance->freezeForAd();
    } else if (type == first_ad::kInterstitialThenPlugin) {
        // Reached when neither format started: this type then asks the plug-in directly.
        GameHelperAndroid::showAppOpenAd(false);
    }
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string& description) {
    Log::debug("mysdk: ads open call _showOpenAdsRe={}", description);
    // Type 2 is the one that accepts this message. Without a facade the call goes through too, and
    // showOpenAd then stops at its own check.
    if (!AdsHelper::instance || AdsHelper::instance->currentConfig.openAdShowtype == 2) showOpenAd(description);
}

void GameAdsHelperBridge::onShowOpenNative(const std::string& description) {
    Log::debug("mysdk: call _onShowOpenNative={}", description);
    if (description == "onFirstAdOpen") Launcher::instance->onFirstAdShow();
}

/// The text is "precision;currency;valueMicros".
void GameAdsHelperBridge::onOpenAdPaidEvent(const std::string& description) {
    // For example, "2;USD;12500" is precision 2 and 12500 millionths, or 0.0125 dollars. A text
    // without exactly three parts is dropped whole, while an unreadable number counts as 0 and is
    // still logged. The value is read as 64 bits because 32 bits of millionths end near 2147
    // units.
    const std::vector<std::string> parts = strings::split(description, ";");
    if (parts.size() != 3 || !AdsHelper::instance) return;
    FirebaseHelper::logEventAdsPaidAdmob(kAppOpenFormat, AdsHelper::instance->openAdUnitId(),
                                         strings::toInt(parts[0]).value_or(0), parts[1],
                                         strings::toInt64(parts[2]).value_or(0));
    FirebaseHelper::logEvent("show_ads_full_open");
    FirebaseHelper::logEvent("show_ads_full_resume");
    FirebaseHelper::logEvent("show_ads_full_imp_0_oad");
}

void GameAdsHelperBridge::requestIdfaCallback(const std::string& description) {
    Log::debug("mysdk: GameAdsHelperBridge requestIDFACallBack={}", description);
    // A 3 anywhere in the text counts as permission. A refusal is stored as -1 and not as 0, and
    // the networks are started in both cases.
    const bool isAllowed = strings::contains(description, "3");
    Settings::setInt("user_allow_track_ads", isAllowed ? 1 : -1);
    if (isAllowed) GameHelper::getAdsIdentify();
    if (AdsHelper::instance) AdsHelper::instance->initAds();
}

void GameAdsHelperBridge::gameIsResignActive() {
    Log::debug("GameAdsHelperBridge gameIsResignActive");
    const Ref<AdsHelper> ads = AdsHelper::instance;
    if (!ads) return;
    // Pointers, because the facade's own fields must change. A watch in any other state is left
    // alone, so leaving the app without an advertisement being watched has no effect later.
    for (Watch* watch : {&ads->statusCheckAdsFullErr, &ads->statusCheckAdsGiftErr}) {
        if (*watch == Watch::Watching) *watch = Watch::AppLeft;
    }
}

void GameAdsHelperBridge::gameIsBecomeActive() {
    Log::debug("GameAdsHelperBridge gameIsBecomeActive");
    const Ref<AdsHelper> ads = AdsHelper::instance;
    if (!ads) return;
    // Only a watch marked on leaving leads to a check, and the check is delayed so that a late
    // close can still arrive first.
    for (Watch watch : {ads->statusCheckAdsFullErr, ads->statusCheckAdsGiftErr}) {
        if (watch == Watch::AppLeft) after(kCloseGraceSeconds, [this] { waitCheckAdsCloseErr(); });
    }
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
    Log::debug("GameAdsHelperBridge waitCheckAdsCloseErr");
    AdsHelper::instance->waitStatusAdsCloseErr();
}

}  // namespace funfair
