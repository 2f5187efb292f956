/*
 * Rescales the fill bar as soon as UpdateBar is called, and lets onFrame move the optional shrink
 * bar after it.
 */
#include "games/action/path_shooter/sprite_bar.h"

namespace funfair::VanTorTab {
namespace {

constexpr float kShrinkShare = 0.1f;
constexpr float kEmptyBarPause = 0.1f;

}  // namespace

void SpriteBar::setWidth(Object& bar, float fraction) {
    const Vec3 scale = bar.localScale();
    bar.setLocalScale({fraction, scale.y, scale.z});
}

void SpriteBar::UpdateBar(float normalizeAmount) {
    // Negative amounts count as empty, and an empty bar sets the wait before the next trailing
    // step to 0.1 s.
    if (normalizeAmount <= 0) {
        normalizeAmount = 0;
        shrinkTimer = kEmptyBarPause;
    }
    object().setActive(true);
    setWidth(*fillbar, normalizeAmount);
}

void SpriteBar::onFrame() {
    if (!shrinkBar) return;
    if (shrinkTimer > 0) {
        shrinkTimer -= Time::delta();
        return;
    }
    const float trailing = shrinkBar->localScale().x;
    setWidth(*shrinkBar, trailing + (fillbar->localScale().x - trailing) * kShrinkShare);
    shrinkTimer = shrinkTime;
}

}  // namespace funfair::VanTorTab
