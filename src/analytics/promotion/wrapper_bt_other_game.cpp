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
    isfirst = false;
    showPromoGame();
}

void WrapperBtOtherGame::onEnable() {
    if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
    gameOther->object().setActive(false);
    chooseGame();
    if (!gameProCurrent || !promoted::hasCachedIcon(*gameProCurrent)) return;
    const auto onLoaded = [this, game = *gameProCurrent](Sprite picture) {
        picture ? present(game, std::move(picture)) : presentInPlaceOf(game);
    };
    loadCachedIcon(*gameProCurrent, {this, onLoaded});
}

void WrapperBtOtherGame::chooseGame() {
    const std::int64_t now = GameHelper::currentTimeMillisReal();
    if (gameProCurrent && now - timeShoPromogame < kTurnMillis) return;
    auto game = gameProCurrent ? FirebaseHelper::instance->nextGamePromo() : FirebaseHelper::instance->getGamePromo();
    if (!game) return;
    gameProCurrent = std::move(game);
    timeShoPromogame = now;
}

void WrapperBtOtherGame::presentInPlaceOf(const PromoGameObject& game) {
    const std::optional<PromoGameObject> other = FirebaseHelper::instance->getGameHasIcon();
    if (!other) return present(game, nullptr);
    loadCachedIcon(*other, {this, [this, other](Sprite picture) { present(*other, std::move(picture)); }});
}

void WrapperBtOtherGame::present(const PromoGameObject& game, Sprite picture) {
    gameProCurrent = game;
    gameOther->intitGame(game);
    gameOther->show(std::move(picture));
}

}  // namespace funfair
