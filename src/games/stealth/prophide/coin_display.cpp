#include "games/stealth/prophide/coin_display.h"

#include "foundation/settings/game_res.h"
#include "games/stealth/prophide/data_manager.h"

namespace funfair::HN {

void CoinDisplay::Initialize() {
    DataManager::OnAddCoin.add(this, &CoinDisplay::SetCoinText);
    UpdateDisplay();
}

void CoinDisplay::UpdateDisplay() {
    Show(GameRes::getRes(RES_type::GOLD));
}

}  // namespace funfair::HN
