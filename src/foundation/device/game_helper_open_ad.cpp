// GameHelper's steering of the app-open advertisement.

#include "engine/storage/settings.h"
#include "foundation/device/first_ad.h"
#include "foundation/device/game_helper.h"
#include "foundation/device/game_helper_android.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/advertising_service.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

int storedOpenAdType() {
    return Settings::getInt("cf_open_ad_type");
}

// True also promises that a service exists, which is why callers use AdvertisingService::current()
// unchecked after it.
bool isFirstAdDue() {
    const AdvertisingService* ads = AdvertisingService::current();
    return ads && ads->openAdMode() >= 1;
}

// Any progress report takes the popup away, but the launch goes on only at Ended.
void onFirstAdProgress(AdProgress progress) {
    Launcher::instance->popupShowFirstAds->setActive(false);
    if (progress == AdProgress::Ended) Launcher::instance->resumeAfterAd();
}

}  // namespace

void GameHelper::configAppOpenAd(int typeShow, int showAt, int isShowFirstOpen, int deltaTime,
                                 const std::string& adid) {
    GameHelperAndroid::configAppOpenAd(typeShow, showAt, isShowFirstOpen, deltaTime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) {
    GameHelperAndroid::setRemoveAds4OpenAds(isRemove);
}

void GameHelper::setAllowShowOpenAd(bool allow) {
    GameHelperAndroid::setAllowShowOpen(allow);
}

void GameHelper::setFlagAdShowing() {
    const AdvertisingService* ads = AdvertisingService::current();
    // With a service present, a showing count of 1 or a cleared isAlowShowOpen gives false.
    // Without one, the flag is not looked at and the answer is true.
    setAllowShowOpenAd(!ads || (ads->showingCount() <= 0 && isAlowShowOpen));
}

void GameHelper::permitOpenAd(bool allow) {
    setAllowShowOpenAd(allow);
    if (instance) instance->isAlowShowOpen = allow;
}

bool GameHelper::isOpenAdLoaded() {
    return GameHelperAndroid::isOpenAdLoaded();
}

bool GameHelper::showAppOpenAdFirst() {
    Log::debug("mysdk: ads open showAppOpenAdFirst isAlowShowOpen={}", isAlowShowOpen);
    if (!isAlowShowOpen || !isFirstAdDue()) {
        // The refusal is used up here: a cleared flag blocks one call, and the next is judged by
        // isFirstAdDue alone unless the flag is cleared again.
        isAlowShowOpen = true;
        return false;
    }
    const int type = storedOpenAdType();
    if (first_ad::startsWithPlugin(type)) {
        GameHelperAndroid::showAppOpenAd(true);
        // False although an advertisement was asked for: onFirstAdProgress is not tied to the
        // plug-in's, so the caller must not wait for resumeAfterAd.
        return false;
    }

    const bool started = AdvertisingService::current()->showFirstInterstitial(
        first_ad::kPlacement, first_ad::kAnyLevel, Callback<AdProgress>(this, onFirstAdProgress));
    // Only this type falls back on the plug-in, and the result stays false, as it does when the
    // plug-in goes first.
    if (!started && type == first_ad::kInterstitialThenPlugin) GameHelperAndroid::showAppOpenAd(true);
    return started;
}

void GameHelper::loadAppOpenAdFull4First() {
    if (!isFirstAdDue() || storedOpenAdType() == 0) return;
    AdvertisingService::current()->loadInterstitial(first_ad::kPlacement, /*isSplash=*/true,
                                                    GameResources::levelCommon(),
                                                    /*kind=*/0, /*checksCount=*/false);
}

}  // namespace funfair
