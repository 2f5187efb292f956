/*
 * Shows two kinds of full-screen advertisement and opens the promoted game when one is clicked.
 * The first gets its picture ready-made and reports to a callback as it is enabled and disabled;
 * the second downloads its poster. Both hold back the close button for three seconds.
 */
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

void HouseOpenAdPopup::initAds(OpenAdsObject ad, Callback<int> cb) {
    ad_ = std::move(ad);
    callbackShow_ = std::move(cb);
    // Without a picture the template's own stays.
    if (ad_.texture) imageContent->sprite = ad_.texture;
}

void HouseOpenAdPopup::onEnable() {
    run(allowCloseLater());
    callbackShow_(kShown);
}

Routine HouseOpenAdPopup::allowCloseLater() {
    btClose->interactable = false;
    // Unscaled, because the game is frozen behind an app-open advertisement.
    co_await unscaledSeconds(kCloseAfterSeconds);
    btClose->interactable = true;
}

void HouseOpenAdPopup::onclickAds() {
    onClickClose();
    // The identifier may also be a web address, which is opened as a link instead of a store page.
    if (ad_.gameId.starts_with("http")) return GameHelper::gotoLink(ad_.gameId);
    GameHelper::gotoStore(ad_.gameId);
}

void OpenAdsStaticController::initAds(bool close, const std::string& imgurl, std::string linkStore) {
    link_ = std::move(linkStore);
    btCclose->setActive(false);
    // A timer left from an earlier call would otherwise bring up the close button too soon, or
    // where `close` is false.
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
