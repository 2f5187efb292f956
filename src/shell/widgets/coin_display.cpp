#include "shell/widgets/coin_display.h"

#include "foundation/util/sdk_util.h"

namespace funfair {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void CoinDisplay::Show(int amount) {
    coinText->text = SdkUtil::convertMoneyToString(amount);
}

void CoinDisplay::SetCoinText(int start, int end, float delay) {
    tween_.complete();
    tween_ = tween::value(this, start, end, kCountSeconds, [this](int amount) { Show(amount); }).delay(delay);
}

}  // namespace funfair
