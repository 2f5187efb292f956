/*
 * Drives one native slot from its first request through its refreshes. onFirstFrame leads through
 * start to getAd, which puts up a promoted game while nothing is showing and asks the facade for
 * an advertisement; onAnswer takes the result. isLoaded_ and isShowRoRoru_ record what has been
 * shown, and tLoadAd_ dates it for the refreshes begun by onFrame and onEnable. Answers and
 * pictures come by callback, so the state is checked again when they arrive.
 */
#include "ads/native/ads_native_wrapper.h"

#include "ads/ads_helper.h"
#include "ads/native/native_layers.h"
#include "analytics/firebase_helper.h"
#include "engine/render/texture.h"
#include "foundation/download/image_loader.h"
#include "foundation/util/main_thread_queue.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr int kShortestRefresh = 20;
constexpr int kShortestRefreshWhenEnabled = 15;
constexpr float kFacadeWaitSeconds = 0.2f;

constexpr glm::ivec2 kWidePicture{556, 256};
constexpr glm::ivec2 kUprightPicture{256, 292};

const char* nameOf(NativePlacement placement) {
    // The enum value is the index, so the names must keep the order of NativePlacement:
    // NativeLoading is 5 and gives "nt_loading". A new placement needs its name at the same
    // position.
    constexpr const char* kNames[] = {
        "nt_default", "nt_choise_langage", "nt_splash",  "nt_main",   "nt_shop",   "nt_loading", "nt_win",
        "nt_lose",    "nt_setting",        "nt_profile", "nt_other1", "nt_other2", "nt_other3"};
    return kNames[static_cast<int>(placement)];
}

bool isOlderThan(std::int64_t millis, int ageInSeconds) {
    // The product is taken in 64 bits, since in 32 an age above 2,147,483 seconds would overflow.
    // An age exactly equal to the limit counts as older.
    return SdkHelpers::currentTimeMillis() - millis >= ageInSeconds * std::int64_t{1000};
}

}  // namespace

void AdsNativeWrapper::onCreate() {
    adNativeObject->initAd();
}

void AdsNativeWrapper::onFirstFrame() {
    if (AdsHelper::instance) return start();
    // The facade gets one short wait. start then runs whether or not it has appeared, and getAd
    // checks for it again.
    MainThreadQueue::enqueue({this, &AdsNativeWrapper::start}, kFacadeWaitSeconds);
}

void AdsNativeWrapper::start() {
    // From here on onEnable may make requests too, even while timeDelayShow is still running.
    isStart_ = true;
    if (timeDelayShow <= 0) return getAd();
    MainThreadQueue::enqueue({this, &AdsNativeWrapper::getAd}, timeDelayShow);
}

void AdsNativeWrapper::onEnable() {
    // Joining at each enable, and leaving at each disable, makes a slot with its own layer the
    // topmost when it is shown again.
    service<NativeLayers>().join(*adNativeObject, layerObject);
    timeRefresh = std::max(timeRefresh, kShortestRefresh);
    timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kShortestRefreshWhenEnabled);
    if (isStart_ && !isLoaded_) {
        getAd();
    } else if (isStart_ && isOlderThan(tLoadAd_, timeRefreshWhenEnable)) {
        refresh();
    }
    // Decided last, because the calls above may have changed what there is to show.
    if (!hideIfRemoved()) adNativeObject->object().setActive(!isSwitchedOff() && (isLoaded_ || isShowRoRoru_));
}

void AdsNativeWrapper::onDisable() {
    service<NativeLayers>().leave(adNativeObject);
}

void AdsNativeWrapper::onDestroy() {
    if (AdsHelper::instance) AdsHelper::instance->freeNative(adNativeObject);
}

void AdsNativeWrapper::onFrame() {
    if (!isLoaded_ && !isShowRoRoru_) return;
    tCount4CheckRefresh_ += Time::delta();
    if (tCount4CheckRefresh_ < 1) return;
    tCount4CheckRefresh_ = 0;
    // Once advertisements are withdrawn the age no longer matters: refresh reaches the
    // isSwitchedOff check, which hides the view.
    if (!AdsHelper::areAdsWithdrawn() && !isOlderThan(tLoadAd_, timeRefresh)) return;
    // Starting from -1 puts the next check about two seconds away instead of one.
    tCount4CheckRefresh_ = -1;
    refresh();
}

void AdsNativeWrapper::refresh() {
    // Stamped before the answer is known, so a slow or failed request is not repeated at the next
    // check but only after another timeRefresh.
    tLoadAd_ = SdkHelpers::currentTimeMillis();
    // While only a promoted game is up, this fetches a game again and does not ask the network.
    // onEnable does that when the slot is next shown.
    isLoaded_ ? getAd() : fetchPromotedGame();
}

bool AdsNativeWrapper::isSwitchedOff() const {
    if (!AdsHelper::instance) return false;
    const AdConfigPlacement* rule = AdsHelper::instance->getConfigAdsPlacement(nameOf(placement), defaultShow);
    // A null rule does not switch the slot off; a flagShow of 0 does.
    return AdsHelper::areAdsWithdrawn() || (rule && rule->flagShow == 0);
}

// Hides the slot's own object and not just the view on its child. True tells the caller to stop
// there.
bool AdsNativeWrapper::hideIfRemoved() {
    if (stillShowWhenRmAd || !AdsHelper::isRemoveAds(0)) return false;
    object().setActive(false);
    return true;
}

void AdsNativeWrapper::getAd() {
    if (isSwitchedOff()) return adNativeObject->object().setActive(false);
    // Runs before the request, so that the slot need not stay empty while the network answers. A
    // game chosen earlier whose pictures have not been shown is loaded again rather than replaced
    // by another choice.
    if (!isLoaded_ && !isShowRoRoru_) roRoruPromo_ ? loadPromotedGame() : fetchPromotedGame();
    if (!AdsHelper::instance) return;
    AdsHelper::instance->showNative(nameOf(placement), adNativeObject, isLoaded_, stillShowWhenRmAd,
                                    {this, &AdsNativeWrapper::onAnswer}, defaultShow);
}

void AdsNativeWrapper::onAnswer(AdState state) {
    // With an advertisement already loaded, a failure changes nothing here, and the next try waits
    // for the next refresh. States other than success and failure are ignored.
    if (state == AdLoadFail && !isLoaded_) return fetchPromotedGame();
    if (state != AdLoadOk) return;
    isLoaded_ = true;
    isShowRoRoru_ = false;
    tLoadAd_ = SdkHelpers::currentTimeMillis();
    // A promoted game may have switched the type before; without this, clicks would go on to the
    // game.
    adNativeObject->switchAdType(AdsNativeObject::AdType::Native);
}

void AdsNativeWrapper::fetchPromotedGame() {
    if (isSwitchedOff()) return adNativeObject->object().setActive(false);
    // Without the helper, a game chosen earlier is kept.
    if (FirebaseHelper::instance) roRoruPromo_ = FirebaseHelper::instance->getGame4Native(adOrientation);
    loadPromotedGame();
}

void AdsNativeWrapper::loadPromotedGame() {
    if (hideIfRemoved() || !roRoruPromo_) return;
    // The game is copied into the callback, because a refresh may replace roRoruPromo_ during the
    // download. The icon is requested only after the content picture has arrived, and not at all
    // if the view has no active icon.
    const auto onContent = [this, game = *roRoruPromo_](Sprite content) {
        if (!adNativeObject->isActiveIcon()) return pushPromotedGame(game, nullptr, content);
        ImageLoader::loadImageTexture(
            game.getImage(0), PromoGameObject::kIconPixels, PromoGameObject::kIconPixels,
            {this, [this, game, content](Sprite icon) { pushPromotedGame(game, icon, content); }});
    };
    const bool isWide = adOrientation == NativeOrientation::Horizontal;
    const glm::ivec2 size = isWide ? kWidePicture : kUprightPicture;
    ImageLoader::loadImageTexture(isWide ? roRoruPromo_->imageH : roRoruPromo_->imageV, size.x, size.y,
                                  {this, onContent});
}

void AdsNativeWrapper::pushPromotedGame(const PromoGameObject& game, Sprite icon, Sprite content) {
    // Pictures that were slow to download must not cover an advertisement that arrived meanwhile.
    if (isLoaded_ || isSwitchedOff()) return;
    // The promoted game ages from the moment it is shown, not from its request.
    tLoadAd_ = SdkHelpers::currentTimeMillis();
    isShowRoRoru_ = true;
    adNativeObject->pushPromoToNative(game, std::move(icon), std::move(content));
    adNativeObject->switchAdType(AdsNativeObject::AdType::PromotedGame);
}

}  // namespace funfair
