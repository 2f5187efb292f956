#include "analytics/promotion/house_popups.h"

#include "engine/ui/button.h"
#include "foundation/device/game_helper.h"
#include "foundation/download/image_loader.h"

namespace funfair {
namespace {

constexpr float kCloseAfterSeconds = 3;
constexpr int kPosterWidth = 720;
constexpr int kPosterHeight = 1280;

}  // namespace

void PopupMyOpenAds::initAds(OpenAdsObject ad, Callback<int> cb) {
    myads_ = std::move(ad);
    callbackShow_ = std::move(cb);
    if (myads_.texture) imageContent->sprite = myads_.texture;
}

void PopupMyOpenAds::onEnable() {
    run(allowCloseLater());
    callbackShow_(kShown);
}

Routine PopupMyOpenAds::allowCloseLater() {
    btClose->interactable = false;
    // Unscaled, because the game is frozen behind an app-open advertisement.
    co_await unscaledSeconds(kCloseAfterSeconds);
    btClose->interactable = true;
}

void PopupMyOpenAds::onclickAds() {
    onClickClose();
    if (myads_.gameId.starts_with("http")) return GameHelper::gotoLink(myads_.gameId);
    GameHelper::gotoStore(myads_.gameId);
}

void OpenAdsStaticController::initAds(bool close, const std::string& imgurl, std::string linkStore) {
    link_ = std::move(linkStore);
    btCclose->setActive(false);
    closeTimer_.stop();
    if (close) closeTimer_ = after(kCloseAfterSeconds, [this] { btCclose->setActive(true); });
    ImageLoader::loadImageTexture(imgurl, kPosterWidth, kPosterHeight,
                                  {this, [this](Sprite poster) { imageBg->sprite = std::move(poster); }});
}

void OpenAdsStaticController::onClickAds() {
    if (isClose) onCloseClick();
    GameHelper::gotoLink(link_);
}

}  // namespace funfair
