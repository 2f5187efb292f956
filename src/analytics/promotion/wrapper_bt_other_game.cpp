/*
 * Offers one promoted game on a child tile, using an icon that is already in the cache. Each
 * showing hides the tile, keeps or changes the game, and reads its icon; a damaged icon leads to
 * another game that has one.
 */
#include "analytics/promotion/wrapper_bt_other_game.h"

#include "analytics/firebase_helper.h"
#include "analytics/helper/promoted_list.h"
#include "engine/render/texture.h"
#include "foundation/device/game_helper.h"
#include "foundation/download/downloader.h"
#include "foundation/download/image_loader.h"

namespace funfair {
namespace {

constexpr std::int64_t kTurnMillis = 90000;

/// Answers with null if the cached picture is damaged.
void loadCachedIcon(const PromoGameObject& game, TextureCallback answer) {
    ImageLoader::instance->loadTextureFromCache(ImageLoader::url2nameData(game.getImage(0), Downloader::kImage),
                                                PromoGameObject::kIconPixels, PromoGameObject::kIconPixels,
                                                std::move(answer));
}

}  // namespace

void WrapperBtOtherGame::onFirstFrame() {
    isfirst_ = false;
    showPromoGame();
}

void WrapperBtOtherGame::onEnable() {
    if (!isfirst_) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
    // The icon comes through a callback, so the tile stays hidden until PromoGame::showFirst
    // activates it again.
    gameOther->object().setActive(false);
    chooseGame();
    if (!gameProCurrent_ || !promoted::hasCachedIcon(*gameProCurrent_)) return;
    // The game is copied into the callback, because gameProCurrent_ may have changed by the time
    // the icon is read.
    const auto onLoaded = [this, game = *gameProCurrent_](Sprite picture) {
        picture ? present(game, std::move(picture)) : presentInPlaceOf(game);
    };
    loadCachedIcon(*gameProCurrent_, {this, onLoaded});
}

void WrapperBtOtherGame::chooseGame() {
    const std::int64_t now = GameHelper::currentTimeMillisReal();
    // A game chosen at 1,000,000 is kept at 1,089,999 and gives way at 1,090,000.
    if (gameProCurrent_ && now - timeShoPromogame_ < kTurnMillis) return;
    auto game = gameProCurrent_ ? FirebaseHelper::instance->nextGamePromo() : FirebaseHelper::instance->getGamePromo();
    // With no game to move on to, the current one and its old time stay, so the next showing asks
    // again.
    if (!game) return;
    gameProCurrent_ = std::move(game);
    timeShoPromogame_ = now;
}

void WrapperBtOtherGame::presentInPlaceOf(const PromoGameObject& game) {
    const std::optional<PromoGameObject> other = FirebaseHelper::instance->getGameHasIcon();
    // With a null picture, PromoGame::show sets its default sprite and downloads the first picture
    // itself.
    if (!other) return present(game, nullptr);
    loadCachedIcon(*other, {this, [this, other](Sprite picture) { present(*other, std::move(picture)); }});
}

void WrapperBtOtherGame::present(const PromoGameObject& game, Sprite picture) {
    gameProCurrent_ = game;
    gameOther->intitGame(game);
    gameOther->show(std::move(picture));
}

}  // namespace funfair
