#include "ads/native/ads_native_object.h"

#include "ads/ads_helper.h"
#include "analytics/fir_helper.h"
#include "engine/ui/button.h"
#include "foundation/startup/sdk_manager.h"
#include "platform/native_ad.h"

namespace funfair {
namespace {

constexpr float kMostStars = 5;

void setText(Ref<ui::Label> label, std::string text) {
    if (label) label->text = std::move(text);
}

void setPicture(Ref<ui::Image> image, Sprite picture) {
    if (image && picture) image->sprite = std::move(picture);
}

}  // namespace

void AdsNativeObject::onCreate() {
    if (btntGame) btntGame->onClick.add(this, &AdsNativeObject::onClickPromotedGame);
    applyClicks();
}

void AdsNativeObject::initAd() {
    adType_ = AdType::Native;
    setEnableClick(true);
}

void AdsNativeObject::setEnableClick(bool isEnable) {
    isEnableClick = isEnable;
    applyClicks();
}

void AdsNativeObject::switchAdType(AdType type) {
    adType_ = type;
    applyClicks();
}

void AdsNativeObject::applyClicks() {
    if (boxCollider) boxCollider->setEnabled(isEnableClick && adType_ == AdType::Native);
    if (btntGame) btntGame->setEnabled(isEnableClick && adType_ == AdType::PromotedGame);
}

bool AdsNativeObject::isActiveIcon() const {
    return iconImg && iconImg->object().isActive();
}

void AdsNativeObject::fill(const std::string& placement, std::shared_ptr<NativeAd> ad, AdCallBack cb) {
    if (!ad || isDestroyOb || AdsHelper::areAdsWithdrawn()) {
        object().setActive(false);
        return cb(AD_LOAD_FAIL);
    }
    AdsHelper::Instance->freeNative(this);

    setPicture(adChoicesLogoImg, ad->adChoicesLogo);
    setPicture(iconImg, ad->icon);
    setPicture(contentImg, ad->picture);
    setText(headlineTxt, ad->headline);
    setText(bodyTxt, ad->body);
    if (isReplaceTxtCallAc) setText(callActionTxt, ad->callToAction);
    showDetails(ad.get());

    // The last advertisement must not hear the clicks on this one.
    if (boxCollider) boxCollider->onClick.clear();
    if (!ad->registerClickArea(object()))
        Log::warning("mysdk: the native advertisement of {} takes no clicks", placement);
    IsLoaded = true;
    object().setActive(true);
    cb(AD_LOAD_OK);
}

/// What only a network's advertisement has. With none, these parts are blank.
void AdsNativeObject::showDetails(const NativeAd* ad) {
    setText(advertiserTxt, ad ? ad->advertiser : "");
    setText(storeTxt, ad ? ad->store : "");
    setText(priceTxt, ad ? ad->price : "");
    setText(starRatingTxt, ad ? fmt::format("{:.1f}", ad->starRating) : "");
    if (starRatingImg) starRatingImg->fillAmount = ad ? ad->starRating / kMostStars : 0;
}

void AdsNativeObject::pushPromoToNative(const PromoGameOb& game, Sprite ttIcon, Sprite ttContent) {
    if (isDestroyOb || (!ttIcon && !ttContent)) return;
    roRoruPromo = game;
    setPicture(iconImg, std::move(ttIcon));
    setPicture(contentImg, std::move(ttContent));
    setText(headlineTxt, game.name);
    setText(bodyTxt, game.des);
    setText(callActionTxt, "INSTALL");
    showDetails(nullptr);
    object().setActive(true);
}

void AdsNativeObject::onClickPromotedGame() {
    if (!roRoruPromo) return;
    FIRhelper::Instance->onclickNativePromo(*roRoruPromo);
    SDKManager::Instance->onClickAd();
}

}  // namespace funfair
