/*
 * Picks the item list for the level being played and adds gold to the stored resources, telling
 * listeners just before the balance changes.
 */
#include "games/stealth/prophide/data_manager.h"

#include "foundation/settings/game_resources.h"
#include "games/stealth/prophide/game_manager.h"

namespace funfair::prophide {

const std::vector<Item>& DataManager::levelItems() const {
    if (GameManager::newGame.get() != 1) return tutorialItemSet.items;
    // An index past the end takes the last set: with 3 sets, a stored 5 gives set 2.
    const int map = std::clamp(GameManager::storedMap.get(), 0, static_cast<int>(itemSets.size()) - 1);
    return itemSets[map].items;
}

void DataManager::addCoin(int value, float delaySeconds, std::string_view where) {
    const int gold = GameResources::getResource(ResourceType::Gold);
    if (coinAdded.hasListeners()) coinAdded(gold, gold + value, delaySeconds);
    GameResources::addResource(ResourceType::Gold, value, std::string(where));
}

}  // namespace funfair::prophide
