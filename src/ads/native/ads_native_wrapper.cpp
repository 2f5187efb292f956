#include "ads/native/ads_native_wrapper.h"

#include "ads/ads_helper.h"
#include "ads/native/native_layers.h"
#include "analytics/fir_helper.h"
#include "engine/render/texture.h"
#include "foundation/download/image_loader.h"
#include "foundation/util/ads_process_cb.h"
#include "foundation/util/sdk_util.h"

namespace funfair {
namespace {

constexpr int kShortestRefresh = 20;
constexpr int kShortestRefreshWhenEnabled = 15;
constexpr float kFacadeWaitSeconds = 0.2f;

constexpr glm::ivec2 kWidePicture{556, 256};
constexpr glm::ivec2 kUprightPicture{256, 292};

const char* nameOf(E_PlacementNative placement) {
    constexpr const char* kNames[] = {
        "nt_default", "nt_choise_langage", "nt_splash",  "nt_main",   "nt_shop",   "nt_loading", "nt_win",
        "nt_lose",    "nt_setting",        "nt_profile", "nt_other1", "nt_other2", "nt_other3"};
    return kNames[static_cast<int>(placement)];
}

bool isOlderThan(std::int64_t millis, int ageInSeconds) {
    return SdkUtil::CurrentTimeMilis() - millis >= ageInSeconds * std::int64_t{1000};
}

}  // namespace

void AdsNativeWrapper::onCreate() {
    adNativeObject->initAd();
}

void AdsNativeWrapper::onFirstFrame() {
    if (AdsHelper::Instance) return start();
    AdsProcessCB::Enqueue({this, &AdsNativeWrapper::start}, kFacadeWaitSeconds);
}

void AdsNativeWrapper::start() {
    isStart = true;
    if (timeDelayShow <= 0) return getAd();
    AdsProcessCB::Enqueue({this, &AdsNativeWrapper::getAd}, timeDelayShow);
}

void AdsNativeWrapper::onEnable() {
    service<NativeLayers>().join(*adNativeObject, layerObject);
    timeRefresh = std::max(timeRefresh, kShortestRefresh);
    timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kShortestRefreshWhenEnabled);
    if (isStart && !isLoaed) {
        getAd();
    } else if (isStart && isOlderThan(tLoadAd, timeRefreshWhenEnable)) {
        refresh();
    }
    if (!hideIfRemoved()) adNativeObject->object().setActive(!isSwitchedOff() && (isLoaed || isShowRoRoru));
}

void AdsNativeWrapper::onDisable() {
    service<NativeLayers>().leave(adNativeObject);
}

void AdsNativeWrapper::onDestroy() {
    if (AdsHelper::Instance) AdsHelper::Instance->freeNative(adNativeObject);
}

void AdsNativeWrapper::onFrame() {
    if (!isLoaed && !isShowRoRoru) return;
    tCount4CheckRefresh += Time::delta();
    if (tCount4CheckRefresh < 1) return;
    tCount4CheckRefresh = 0;
    if (!AdsHelper::areAdsWithdrawn() && !isOlderThan(tLoadAd, timeRefresh)) return;
    tCount4CheckRefresh = -1;
    refresh();
}

void AdsNativeWrapper::refresh() {
    tLoadAd = SdkUtil::CurrentTimeMilis();
    isLoaed ? getAd() : fetchPromotedGame();
}

bool AdsNativeWrapper::isSwitchedOff() const {
    if (!AdsHelper::Instance) return false;
    const AdCfPlacement* rule = AdsHelper::Instance->getCfAdsPlacement(nameOf(placement), defaultShow);
    return AdsHelper::areAdsWithdrawn() || (rule && rule->flagShow == 0);
}

bool AdsNativeWrapper::hideIfRemoved() {
    if (stillShowWhenRmAd || !AdsHelper::isRemoveAds(0)) return false;
    object().setActive(false);
    return true;
}

void AdsNativeWrapper::getAd() {
    if (isSwitchedOff()) return adNativeObject->object().setActive(false);
    if (!isLoaed && !isShowRoRoru) roRoruPromo ? loadPromotedGame() : fetchPromotedGame();
    if (!AdsHelper::Instance) return;
    AdsHelper::Instance->showNative(nameOf(placement), adNativeObject, isLoaed, stillShowWhenRmAd,
                                    {this, &AdsNativeWrapper::onAnswer}, defaultShow);
}

void AdsNativeWrapper::onAnswer(AD_State state) {
    if (state == AD_LOAD_FAIL && !isLoaed) return fetchPromotedGame();
    if (state != AD_LOAD_OK) return;
    isLoaed = true;
    isShowRoRoru = false;
    tLoadAd = SdkUtil::CurrentTimeMilis();
    adNativeObject->switchAdType(AdsNativeObject::AdType::Native);
}

void AdsNativeWrapper::fetchPromotedGame() {
    if (isSwitchedOff()) return adNativeObject->object().setActive(false);
    if (FIRhelper::Instance) roRoruPromo = FIRhelper::Instance->getGame4Native(AdOrientation);
    loadPromotedGame();
}

void AdsNativeWrapper::loadPromotedGame() {
    if (hideIfRemoved() || !roRoruPromo) return;
    const auto onContent = [this, game = *roRoruPromo](Sprite content) {
        if (!adNativeObject->isActiveIcon()) return pushPromotedGame(game, nullptr, content);
        ImageLoader::loadImageTexture(
            game.getImg(0), PromoGameOb::kIconPixels, PromoGameOb::kIconPixels,
            {this, [this, game, content](Sprite icon) { pushPromotedGame(game, icon, content); }});
    };
    const bool isWide = AdOrientation == MyAdNativeOrient::Horizontal;
    const glm::ivec2 size = isWide ? kWidePicture : kUprightPicture;
    ImageLoader::loadImageTexture(isWide ? roRoruPromo->imgH : roRoruPromo->imgV, size.x, size.y, {this, onContent});
}

void AdsNativeWrapper::pushPromotedGame(const PromoGameOb& game, Sprite icon, Sprite content) {
    // Pictures that were slow to download must not cover an advertisement that arrived meanwhile.
    if (isLoaed || isSwitchedOff()) return;
    tLoadAd = SdkUtil::CurrentTimeMilis();
    isShowRoRoru = true;
    adNativeObject->pushPromoToNative(game, std::move(icon), std::move(content));
    adNativeObject->switchAdType(AdsNativeObject::AdType::PromotedGame);
}

}  // namespace funfair
