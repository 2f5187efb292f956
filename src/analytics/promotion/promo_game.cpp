#include "analytics/promotion/promo_game.h"

#include "analytics/apps_flyer_helper_script.h"
#include "analytics/fir_helper.h"
#include "engine/ui/button.h"
#include "foundation/download/image_loader.h"
#include "foundation/startup/sdk_manager.h"

namespace funfair {
namespace {

constexpr float kPictureSeconds = 0.3f;
constexpr float kRestSeconds = 3.5f;

}  // namespace

void PromoGame::intitGame(Ref<ui::Button> bt, Ref<ui::Image> img, PromoGameOb g) {
    uiBt = bt;
    uiImg = img;
    intitGame(std::move(g));
}

void PromoGame::intitGame(PromoGameOb g) {
    gameOb = std::move(g);
    isLoadOk = false;
    forgetPictures();
    uiBt->onClick.clear();
    uiBt->onClick.add(this, &PromoGame::onclickOtherGame);
}

void PromoGame::forgetPictures() {
    slideshow_.stop();
    ListTT.clear();
    downloads_ = std::make_unique<Tracked>();
}

void PromoGame::show(Sprite sp2) {
    if (!uiImg || !gameOb || gameOb->listImgs.empty()) return;
    forgetPictures();
    ListTT.resize(gameOb->listImgs.size());
    if (sp2) return showFirst(std::move(sp2));
    uiImg->sprite = spDefault;
    load(0);
}

void PromoGame::load(std::size_t index) {
    const auto onArrival = [this, index](Sprite picture) {
        if (index == 0) return showFirst(std::move(picture));
        ListTT[index] = std::move(picture);
        startSlideshowIfComplete();
    };
    ImageLoader::loadImageTexture(gameOb->getImg(index), PromoGameOb::kIconPixels, PromoGameOb::kIconPixels,
                                  {downloads_.get(), onArrival});
}

void PromoGame::showFirst(Sprite picture) {
    isLoadOk = true;
    uiImg->sprite = ListTT.front() = std::move(picture);
    object().setActive(true);
    for (std::size_t index = 1; index < ListTT.size(); ++index) load(index);
}

void PromoGame::startSlideshowIfComplete() {
    if (ListTT.size() < 2 || std::ranges::count(ListTT, Sprite()) > 0 || slideshow_.isRunning()) return;
    slideshow_ = run(slideshow());
}

Routine PromoGame::slideshow() {
    while (true) {
        for (std::size_t idxImg = 0; idxImg < ListTT.size(); ++idxImg) {
            uiImg->sprite = ListTT[idxImg];
            co_await seconds(kPictureSeconds);
        }
        co_await seconds(kRestSeconds);
    }
}

void PromoGame::onEnable() {
    if (!isLoadOk) return;
    AppsFlyerHelperScript::logPromotionImpression(gameOb->appid);
    startSlideshowIfComplete();
}

void PromoGame::onclickOtherGame() {
    if (!gameOb) return;
    FIRhelper::Instance->onClickPromoGame(*gameOb);
    SDKManager::Instance->onClickAd();
}

}  // namespace funfair
