/*
 * Puts either a network's advertisement or a promoted game into one view, and decides which of its
 * two overlapping buttons takes the click. fill and pushPromoToNative change the contents only;
 * the caller follows them with switchAdType, so that clicks go to the side that is showing. The
 * type and the enable flag are kept apart and meet in applyClicks, which must run after a change
 * to either.
 */
#include "ads/native/ads_native_object.h"

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/ui/button.h"
#include "foundation/startup/launcher.h"
#include "platform/native_ad.h"

namespace funfair {
namespace {

constexpr float kMostStars = 5;

void setText(Ref<ui::Label> label, std::string text) {
    if (label) label->text = std::move(text);
}

// An empty picture leaves the sprite as it was, whereas setText writes an empty text too.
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
    isEnableClick_ = isEnable;
    applyClicks();
}

void AdsNativeObject::switchAdType(AdType type) {
    adType_ = type;
    applyClicks();
}

// At most one of the two buttons is enabled, and neither while clicks are off. Both cover the
// view, so with both enabled they would compete for the same tap.
void AdsNativeObject::applyClicks() {
    if (boxCollider) boxCollider->setEnabled(isEnableClick_ && adType_ == AdType::Native);
    if (btntGame) btntGame->setEnabled(isEnableClick_ && adType_ == AdType::PromotedGame);
}

bool AdsNativeObject::isActiveIcon() const {
    return iconImage && iconImage->object().isActive();
}

void AdsNativeObject::fill(const std::string& placement, std::shared_ptr<NativeAd> ad, AdCallback cb) {
    if (!ad || isDestroyObject_ || AdsHelper::areAdsWithdrawn()) {
        object().setActive(false);
        return cb(AdLoadFail);
    }
    // This comes after the check above, so a fill that fails does not give back the record the
    // view still holds.
    AdsHelper::instance->freeNative(this);

    setPicture(adChoicesLogoImage, ad->adChoicesLogo);
    setPicture(iconImage, ad->icon);
    setPicture(contentImage, ad->picture);
    setText(headlineText, ad->headline);
    setText(bodyText, ad->body);
    if (isReplaceTextCallAc) setText(callActionText, ad->callToAction);
    showDetails(ad.get());

    // The last advertisement must not hear the clicks on this one.
    if (boxCollider) boxCollider->onClick.clear();
    // A refusal is only logged: the advertisement is shown all the same and the answer is still
    // AdLoadOk.
    if (!ad->registerClickArea(object()))
        Log::warning("mysdk: the native advertisement of {} takes no clicks", placement);
    isLoaded = true;
    object().setActive(true);
    cb(AdLoadOk);
}

/// What only a network's advertisement has. With none, these parts are blank.
void AdsNativeObject::showDetails(const NativeAd* ad) {
    setText(advertiserText, ad ? ad->advertiser : "");
    setText(storeText, ad ? ad->store : "");
    setText(priceText, ad ? ad->price : "");
    setText(starRatingText, ad ? fmt::format("{:.1f}", ad->starRating) : "");
    // The fill is a fraction of five stars: a rating of 4.5 gives 0.9.
    if (starRatingImage) starRatingImage->fillAmount = ad ? ad->starRating / kMostStars : 0;
}

void AdsNativeObject::pushPromoToNative(const PromoGameObject& game, Sprite ttIcon, Sprite ttContent) {
    if (isDestroyObject_ || (!ttIcon && !ttContent)) return;
    // A copy is kept because the click that reports this game comes later, when the caller's
    // object may be gone.
    roRoruPromo_ = game;
    setPicture(iconImage, std::move(ttIcon));
    setPicture(contentImage, std::move(ttContent));
    setText(headlineText, game.name);
    setText(bodyText, game.des);
    setText(callActionText, "INSTALL");
    showDetails(nullptr);
    object().setActive(true);
}

// Does nothing until a game has been pushed. The game stays stored after a later fill, and it is
// the disabled button that then keeps clicks from it.
void AdsNativeObject::onClickPromotedGame() {
    if (!roRoruPromo_) return;
    FirebaseHelper::instance->onclickNativePromo(*roRoruPromo_);
    Launcher::instance->onClickAd();
}

}  // namespace funfair
