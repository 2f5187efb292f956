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
    Vec2 direction() const { return direction_; }

private:
    void onDragBegin(const ui::Pointer&) override { direction_ = {0, 0}; }
    void onDrag(const ui::Pointer&) override;
    void onDragEnd(const ui::Pointer&) override { direction_ = {0, 0}; }

    Vec2 direction_{0};
};

}  // namespace funfair
