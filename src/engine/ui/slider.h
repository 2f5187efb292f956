#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// A value that a finger sets along the width of the box.
class Slider final : public Element, public PointerHandler, public DragHandler {
public:
    float min = 0;
    float max = 1;
    Event<float> onChange;
    /// Where it has them: the image that is filled up to the value, and the box that is anchored at it. A knob that
    /// blocks touches is grabbed wherever it stands, even where it stands out past the track, and a drag then moves it
    /// from where it was instead of making it jump to the finger.
    Ref<Image> bar;
    Ref<Box> knob;

    float value() const { return value_; }
    /// Clamps it, and fires onChange if it differs.
    void setValue(float value);

private:
    void onEnable() override { show(); }
    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void show();
    /// The value under a point of the screen, unclamped; none if the point is off the slider's plane.
    std::optional<float> valueAt(Vec2 point) const;

    float value_ = 0;
    /// What the finger's value is off the slider's value, while it holds the knob.
    float grip_ = 0;
};

}  // namespace engine::ui
