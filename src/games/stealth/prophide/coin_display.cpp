#include "games/stealth/prophide/coin_display.h"

#include "foundation/settings/game_res.h"
#include "foundation/util/sdk_util.h"
#include "games/stealth/prophide/data_manager.h"

namespace funfair::HN {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void CoinDisplay::Initialize() {
    DataManager::OnAddCoin.add(this, &CoinDisplay::SetCoinText);
    UpdateDisplay();
}

void CoinDisplay::UpdateDisplay() {
    coinText->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD));
}

void CoinDisplay::SetCoinText(int start, int end, float delay) {
    tween_.complete();
    tween_ = tween::value(this, start, end, kCountSeconds, [this](int amount) {
                 coinText->text = SdkUtil::convertMoneyToString(amount);
             }).delay(delay);
}

}  // namespace funfair::HN
