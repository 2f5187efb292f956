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
    /// Where it has them: the image that is filled up to the value, and the box that is anchored at it.
    Ref<Image> bar;
    Ref<Box> knob;

    float value() const { return value_; }
    /// Clamps it, and fires onChange if it differs.
    void setValue(float value);

private:
    void onEnable() override { show(); }
    void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
    void onDrag(const Pointer& pointer) override;
    void show();

    float value_ = 0;
};

}  // namespace engine::ui
