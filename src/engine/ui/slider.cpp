#include "engine/ui/slider.h"

namespace engine::ui {

void Slider::setValue(float value) {
    value = std::max(min, std::min(value, max));
    if (std::exchange(value_, value) == value) return;
    show();
    onChange(value_);
}

void Slider::onDrag(const Pointer& pointer) {
    const Rect track = box().rect();
    if (const auto point = box().fromScreen(pointer.position)) {
        setValue(maths::lerp(min, max, maths::inverseLerp(track.min.x, track.max.x, point->x)));
    }
}

void Slider::show() {
    const float share = maths::inverseLerp(min, max, value_);
    if (bar) bar->fillAmount = share;
    if (knob) knob->setAnchors({share, knob->anchorMin().y}, {share, knob->anchorMax().y});
}

}  // namespace engine::ui
