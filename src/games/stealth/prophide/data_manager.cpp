#include "games/stealth/prophide/data_manager.h"

#include "foundation/settings/game_resources.h"
#include "games/stealth/prophide/game_manager.h"

namespace funfair::HN {

const std::vector<Item>& DataManager::levelItems() const {
    if (GameManager::newGame.get() != 1) return itemTut.items;
    const int map = std::clamp(GameManager::levelMapHN.get(), 0, static_cast<int>(itemContainers.size()) - 1);
    return itemContainers[map].items;
}

void DataManager::AddCoin(int value, float delayTime, std::string_view where) {
    const int gold = GameResources::getResource(ResourceType::Gold);
    if (OnAddCoin.hasListeners()) OnAddCoin(gold, gold + value, delayTime);
    GameResources::addResource(ResourceType::Gold, value, std::string(where));
}

}  // namespace funfair::HN
