#include "analytics/promotion/wrapper_bt_other_game.h"

#include "analytics/fir_helper.h"
#include "analytics/helper/promoted_list.h"
#include "engine/render/texture.h"
#include "foundation/device/game_helper.h"
#include "foundation/download/down_load_util.h"
#include "foundation/download/image_loader.h"

namespace funfair {
namespace {

constexpr std::int64_t kTurnMillis = 90000;

/// Answers with null if the cached picture is damaged.
void loadCachedIcon(const PromoGameOb& game, onLoadImageTexture answer) {
    ImageLoader::Instance->loadTexttureFromCache(ImageLoader::url2nameData(game.getImg(0), DownLoadUtil::kImage),
                                                 PromoGameOb::kIconPixels, PromoGameOb::kIconPixels, std::move(answer));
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
    if (!gameProCurr || !promoted::hasCachedIcon(*gameProCurr)) return;
    const auto onLoaded = [this, game = *gameProCurr](Sprite picture) {
        picture ? present(game, std::move(picture)) : presentInPlaceOf(game);
    };
    loadCachedIcon(*gameProCurr, {this, onLoaded});
}

void WrapperBtOtherGame::chooseGame() {
    const std::int64_t now = GameHelper::CurrentTimeMilisReal();
    if (gameProCurr && now - timeShoPromogame < kTurnMillis) return;
    auto game = gameProCurr ? FIRhelper::Instance->nextGamePromo() : FIRhelper::Instance->getGamePromo();
    if (!game) return;
    gameProCurr = std::move(game);
    timeShoPromogame = now;
}

void WrapperBtOtherGame::presentInPlaceOf(const PromoGameOb& game) {
    const std::optional<PromoGameOb> other = FIRhelper::Instance->getGameHasIcon();
    if (!other) return present(game, nullptr);
    loadCachedIcon(*other, {this, [this, other](Sprite picture) { present(*other, std::move(picture)); }});
}

void WrapperBtOtherGame::present(const PromoGameOb& game, Sprite picture) {
    gameProCurr = game;
    gameOther->intitGame(game);
    gameOther->show(std::move(picture));
}

}  // namespace funfair
