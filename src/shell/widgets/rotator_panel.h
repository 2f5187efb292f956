#pragma once

#include "engine/ui/pointer.h"
#include "prelude/prelude.h"

namespace funfair {

/// An area that is dragged sideways to turn something.
class RotatorPanel : public ui::Element, public ui::DragHandler {
public:
    /// Called at each step of a drag.
    Callback<> dragged;

    /// x is the pointer's raw axis in this step, or 0 if it hardly moved.
    Vec2 Direction() const { return direction; }

private:
    void onDragBegin(const ui::Pointer&) override { direction = {0, 0}; }
    void onDrag(const ui::Pointer&) override;
    void onDragEnd(const ui::Pointer&) override { direction = {0, 0}; }

    Vec2 direction{0};
};

}  // namespace funfair
