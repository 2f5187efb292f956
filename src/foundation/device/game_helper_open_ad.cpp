// GameHelper's steering of the app-open advertisement.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "engine/storage/settings.h"
#include "foundation/device/first_ad.h"
#include "foundation/device/game_helper.h"
#include "foundation/device/game_helper_android.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

int storedOpenAdType() {
    return Settings::getInt("cf_open_ad_type");
}

bool isFirstAdDue() {
    return AdsHelper::instance && AdsHelper::instance->isShowOpenAds(true) >= 1;
}

void onFirstAdState(AdState state) {
    if (state == AdShow || isEndingState(state)) Launcher::instance->popupShowFirstAds->setActive(false);
    if (isEndingState(state)) Launcher::instance->resumeAfterAd();
}

}  // namespace

void GameHelper::configAppOpenAd(int typeShow, int showAt, int isShowFirstOpen, int deltime, const std::string& adid) {
    GameHelperAndroid::configAppOpenAd(typeShow, showAt, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) {
    GameHelperAndroid::setRemoveAds4OpenAds(isRemove);
}

void GameHelper::setAllowShowOpenAd(bool allow) {
    GameHelperAndroid::setAllowShowOpen(allow);
}

void GameHelper::setFlagAdShowing() {
    setAllowShowOpenAd(!AdsHelper::instance || (AdsHelper::instance->count4AdShowing <= 0 && isAlowShowOpen));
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
        isAlowShowOpen = true;
        return false;
    }
    const int type = storedOpenAdType();
    if (first_ad::startsWithPlugin(type)) {
        GameHelperAndroid::showAppOpenAd(true);
        return false;
    }

    AdsHelper& ads = *AdsHelper::instance;
    const AdCallback onState(this, onFirstAdState);
    if (ads.isNewLogFirstOpen == 1 && ads.adsAdmobMyLower &&
        ads.adsAdmobMyLower->showFull(first_ad::kPlacement, /*isShow2=*/false, /*timeDelay=*/0, onState)) {
        return true;
    }
    const bool started = ads.showFull(first_ad::kPlacement, first_ad::kAnyLevel,
                                      {.countsRequests = false, .waitsForGap = false, .allowsSecond = false}, onState);
    if (!started && type == first_ad::kInterstitialThenPlugin) GameHelperAndroid::showAppOpenAd(true);
    return started;
}

void GameHelper::loadAppOpenAdFull4First() {
    if (!isFirstAdDue() || storedOpenAdType() == 0) return;
    AdsHelper::instance->loadFull4ThisTurn(first_ad::kPlacement, /*isSplash=*/true, GameResources::levelCommon(),
                                           /*typeImg=*/0, /*ischecknumover=*/false);
}

}  // namespace funfair
