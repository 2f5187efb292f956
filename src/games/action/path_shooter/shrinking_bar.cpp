/*
 * Sets the fill's x scale at once, while onFrame lets an optional trail follow it in timed steps.
 */
#include "games/action/path_shooter/shrinking_bar.h"

namespace funfair::path_shooter {
namespace {

constexpr float kShrinkShare = 0.1f;
constexpr float kEmptyBarPause = 0.1f;

}  // namespace

void ShrinkingBar::setWidth(Object& bar, float fraction) {
    const Vec3 scale = bar.localScale();
    bar.setLocalScale({fraction, scale.y, scale.z});
}

void ShrinkingBar::setFill(float normalizeAmount) {
    if (normalizeAmount <= 0) {
        normalizeAmount = 0;
        trailLeft_ = kEmptyBarPause;
    }
    object().setActive(true);
    setWidth(*fill, normalizeAmount);
}

void ShrinkingBar::onFrame() {
    if (!trail) return;
    if (trailLeft_ > 0) {
        trailLeft_ -= Time::delta();
        return;
    }
    // Each step closes a tenth of the gap: with the fill at 0.5, a trail at 1 goes to 0.95, then
    // to 0.905.
    const float trailing = trail->localScale().x;
    setWidth(*trail, trailing + (fill->localScale().x - trailing) * kShrinkShare);
    trailLeft_ = trailSeconds;
}

}  // namespace funfair::path_shooter
