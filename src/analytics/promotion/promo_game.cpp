/*
 * Downloads a promoted game's pictures, plays them in turn on a tile and reports impressions and
 * taps. A game must be set before it can be shown. The first picture is fetched alone; its arrival
 * activates the tile and requests the others, and the slideshow waits until no slot is empty.
 */
#include "analytics/promotion/promo_game.h"

#include "analytics/apps_flyer_helper_script.h"
#include "analytics/firebase_helper.h"
#include "engine/ui/button.h"
#include "foundation/download/image_loader.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

constexpr float kPictureSeconds = 0.3f;
constexpr float kRestSeconds = 3.5f;

}  // namespace

void PromoGame::intitGame(Ref<ui::Button> bt, Ref<ui::Image> img, PromoGameObject g) {
    uiBt = bt;
    uiImage = img;
    intitGame(std::move(g));
}

void PromoGame::intitGame(PromoGameObject g) {
    gameObject_ = std::move(g);
    isLoadOk_ = false;
    forgetPictures();
    // A tile is given new games again and again; without clearing, one tap would be reported once
    // for each game it has held.
    uiBt->onClick.clear();
    uiBt->onClick.add(this, &PromoGame::onclickOtherGame);
}

void PromoGame::forgetPictures() {
    slideshow_.stop();
    listTt_.clear();
    // The old downloads' callbacks hold indices into the list just cleared, so they must go with
    // it.
    downloads_ = std::make_unique<Tracked>();
}

void PromoGame::show(Sprite sp2) {
    if (!uiImage || !gameObject_ || gameObject_->listImgs.empty()) return;
    forgetPictures();
    // Sized up front, so that pictures can arrive in any order and still land in their own slots.
    listTt_.resize(gameObject_->listImgs.size());
    if (sp2) return showFirst(std::move(sp2));
    uiImage->sprite = spDefault;
    load(0);
}

void PromoGame::load(std::size_t index) {
    const auto onArrival = [this, index](Sprite picture) {
        if (index == 0) return showFirst(std::move(picture));
        listTt_[index] = std::move(picture);
        startSlideshowIfComplete();
    };
    ImageLoader::loadImageTexture(gameObject_->getImage(index), PromoGameObject::kIconPixels,
                                  PromoGameObject::kIconPixels, {downloads_.get(), onArrival});
}

void PromoGame::showFirst(Sprite picture) {
    // Set before the object is activated, so that an onEnable caused by that does not return
    // early.
    isLoadOk_ = true;
    uiImage->sprite = listTt_.front() = std::move(picture);
    object().setActive(true);
    for (std::size_t index = 1; index < listTt_.size(); ++index) load(index);
}

void PromoGame::startSlideshowIfComplete() {
    // With three pictures of which two have arrived, one slot is still null and nothing starts.
    // Both an arrival and an enabling lead here, hence the check for a slideshow already running.
    if (listTt_.size() < 2 || std::ranges::count(listTt_, Sprite()) > 0 || slideshow_.isRunning()) return;
    slideshow_ = run(slideshow());
}

Routine PromoGame::slideshow() {
    // Three pictures make a round of 3 × 0.3 + 3.5 = 4.4 seconds, in which the last stays up for
    // 3.8.
    while (true) {
        for (std::size_t idxImg = 0; idxImg < listTt_.size(); ++idxImg) {
            uiImage->sprite = listTt_[idxImg];
            co_await seconds(kPictureSeconds);
        }
        co_await seconds(kRestSeconds);
    }
}

void PromoGame::onEnable() {
    if (!isLoadOk_) return;
    AppsFlyerHelperScript::logPromotionImpression(gameObject_->appid);
    startSlideshowIfComplete();
}

void PromoGame::onclickOtherGame() {
    if (!gameObject_) return;
    FirebaseHelper::instance->onClickPromoGame(*gameObject_);
    Launcher::instance->onClickAd();
}

}  // namespace funfair
