/*
 * Writes an amount to a label, at once or as a timed count.
 */
#include "shell/widgets/coin_display.h"

#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void CoinDisplay::show(int amount) {
    coinText->text = SdkHelpers::convertMoneyToString(amount);
}

void CoinDisplay::setCoinText(int start, int end, float delay) {
    // Ended first, so that two counts never write to the label in turn.
    tween_.complete();
    tween_ = tween::value(this, start, end, kCountSeconds, [this](int amount) { show(amount); }).delay(delay);
}

}  // namespace funfair
