/*
 * Turns the place of a finger into a share of the track's width, and that into a value. Presses,
 * drags and outside code all go through setValue, which clamps, redraws the bar and knob and then
 * fires onChange.
 */
#include "engine/ui/slider.h"

namespace engine::ui {

void Slider::setValue(float value) {
    value = std::max(min, std::min(value, max));
    if (std::exchange(value_, value) == value) return;
    show();
    onChange(value_);
}

std::optional<float> Slider::valueAt(Vec2 point) const {
    const Rect track = box().rect();
    const auto local = box().fromScreen(point);
    if (!local) return {};
    const float share = track.size().x > 0 ? (local->x - track.min.x) / track.size().x : 0;
    return min + (max - min) * share;
}

void Slider::onPointerDown(const Pointer& pointer) {
    const auto pressed = valueAt(pointer.position);
    if (!pressed) return;
    const bool onKnob = knob && knob->blocksTouches && knob->screenRect().contains(pointer.position);
    // A press at 0.53 on a knob standing at 0.5 gives -0.03, so the value stays put and later
    // drags keep that gap.
    grip_ = onKnob ? value_ - *pressed : 0;
    setValue(*pressed + grip_);
}

void Slider::onDrag(const Pointer& pointer) {
    if (const auto dragged = valueAt(pointer.position)) setValue(*dragged + grip_);
}

void Slider::show() {
    const float share = maths::inverseLerp(min, max, value_);
    if (bar) bar->fillAmount = share;
    if (knob) knob->setAnchors({share, knob->anchorMin().y}, {share, knob->anchorMax().y});
}

}  // namespace engine::ui
