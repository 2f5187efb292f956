/*
 * Writes the stored gold at once on setting up, and passes each later `coinAdded` signal to the
 * inherited `setCoinText`.
 */
#include "games/stealth/prophide/coin_display.h"

#include "foundation/settings/game_resources.h"
#include "games/stealth/prophide/data_manager.h"

namespace funfair::prophide {

void CoinDisplay::initialize() {
    DataManager::coinAdded.add(this, &CoinDisplay::setCoinText);
    refresh();
}

void CoinDisplay::refresh() {
    show(GameResources::getResource(ResourceType::Gold));
}

}  // namespace funfair::prophide
