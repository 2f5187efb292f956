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
    gameObject = std::move(g);
    isLoadOk = false;
    forgetPictures();
    uiBt->onClick.clear();
    uiBt->onClick.add(this, &PromoGame::onclickOtherGame);
}

void PromoGame::forgetPictures() {
    slideshow_.stop();
    listTt.clear();
    downloads_ = std::make_unique<Tracked>();
}

void PromoGame::show(Sprite sp2) {
    if (!uiImage || !gameObject || gameObject->listImgs.empty()) return;
    forgetPictures();
    listTt.resize(gameObject->listImgs.size());
    if (sp2) return showFirst(std::move(sp2));
    uiImage->sprite = spDefault;
    load(0);
}

void PromoGame::load(std::size_t index) {
    const auto onArrival = [this, index](Sprite picture) {
        if (index == 0) return showFirst(std::move(picture));
        listTt[index] = std::move(picture);
        startSlideshowIfComplete();
    };
    ImageLoader::loadImageTexture(gameObject->getImage(index), PromoGameObject::kIconPixels,
                                  PromoGameObject::kIconPixels, {downloads_.get(), onArrival});
}

void PromoGame::showFirst(Sprite picture) {
    isLoadOk = true;
    uiImage->sprite = listTt.front() = std::move(picture);
    object().setActive(true);
    for (std::size_t index = 1; index < listTt.size(); ++index) load(index);
}

void PromoGame::startSlideshowIfComplete() {
    if (listTt.size() < 2 || std::ranges::count(listTt, Sprite()) > 0 || slideshow_.isRunning()) return;
    slideshow_ = run(slideshow());
}

Routine PromoGame::slideshow() {
    while (true) {
        for (std::size_t idxImg = 0; idxImg < listTt.size(); ++idxImg) {
            uiImage->sprite = listTt[idxImg];
            co_await seconds(kPictureSeconds);
        }
        co_await seconds(kRestSeconds);
    }
}

void PromoGame::onEnable() {
    if (!isLoadOk) return;
    AppsFlyerHelperScript::logPromotionImpression(gameObject->appid);
    startSlideshowIfComplete();
}

void PromoGame::onclickOtherGame() {
    if (!gameObject) return;
    FirebaseHelper::instance->onClickPromoGame(*gameObject);
    Launcher::instance->onClickAd();
}

}  // namespace funfair
