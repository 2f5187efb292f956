#include "analytics/promotion/list_other_game.h"

#include "analytics/fir_helper.h"
#include "engine/ui/image.h"

namespace funfair {

void ListOtherGame::onCreate() {
    for (int i = 0; i < numOfItem; ++i) {
        const Ref<PromoGame> tile = instantiate(obPref, obList).get<PromoGame>();
        tile->uiImg->sprite = spGameDef;
        listGames.push_back(tile);
    }
}

void ListOtherGame::onFirstFrame() {
    showListOther();
    isStart = true;
}

void ListOtherGame::onEnable() {
    if (isStart) showListOther();
}

void ListOtherGame::showListOther() {
    const std::vector<PromoGameOb> games = FIRhelper::Instance->getListGamePromo(numOfItem);
    obList->setActive(!games.empty());
    for (std::size_t i = 0; i < listGames.size(); ++i) {
        PromoGame& tile = *listGames[i];
        const bool hasGame = i < games.size();
        if (hasGame) tile.intitGame(games[i]);
        tile.object().setActive(hasGame);
        if (hasGame) tile.show();
    }
}

}  // namespace funfair
