#include "games/stealth/prophide/coin_display.h"

#include "foundation/settings/game_resources.h"
#include "games/stealth/prophide/data_manager.h"

namespace funfair::HN {

void CoinDisplay::initialize() {
    DataManager::OnAddCoin.add(this, &CoinDisplay::setCoinText);
    UpdateDisplay();
}

void CoinDisplay::UpdateDisplay() {
    show(GameResources::getResource(ResourceType::Gold));
}

}  // namespace funfair::HN
