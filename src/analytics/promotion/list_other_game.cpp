/*
 * Builds a fixed set of tiles once, then on each showing fills them from the games FirebaseHelper
 * hands out and hides the tiles left over.
 */
#include "analytics/promotion/list_other_game.h"

#include "analytics/firebase_helper.h"
#include "engine/ui/image.h"

namespace funfair {

void ListOtherGame::onCreate() {
    for (int i = 0; i < numberOfItem; ++i) {
        const Ref<PromoGame> tile = instantiate(objectPref, objectList).get<PromoGame>();
        tile->uiImage->sprite = spGameDef;
        listGames_.push_back(tile);
    }
}

void ListOtherGame::onFirstFrame() {
    showListOther();
    isStart_ = true;
}

void ListOtherGame::onEnable() {
    // An enabling before the first frame is left to onFirstFrame, so the list is not fetched twice
    // at the start.
    if (isStart_) showListOther();
}

void ListOtherGame::showListOther() {
    const std::vector<PromoGameObject> games = FirebaseHelper::instance->getListGamePromo(numberOfItem);
    objectList->setActive(!games.empty());
    for (std::size_t i = 0; i < listGames_.size(); ++i) {
        PromoGame& tile = *listGames_[i];
        const bool hasGame = i < games.size();
        // This precedes setActive because it clears isLoadOk_: a tile enabled below then logs no
        // impression for the game it held before.
        if (hasGame) tile.intitGame(games[i]);
        tile.object().setActive(hasGame);
        if (hasGame) tile.show();
    }
}

}  // namespace funfair
