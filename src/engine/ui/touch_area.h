/*
 * Hands each pointer callback it overrides to an event of its own, with no state kept between
 * them.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// An unseen box that reports touches as events.
class TouchArea final : public Element, public PointerHandler, public DragHandler {
public:
    // The events pass the pointer by reference, so a listener that needs it after the call must
    // copy it.
    Event<const Pointer&> pressed;
    Event<const Pointer&> dragged;
    Event<const Pointer&> released;
    Event<const Pointer&> clicked;

private:
    void onPointerDown(const Pointer& pointer) override { pressed(pointer); }
    void onDrag(const Pointer& pointer) override { dragged(pointer); }
    void onPointerUp(const Pointer& pointer) override { released(pointer); }
    void onPointerClick(const Pointer& pointer) override { clicked(pointer); }
    bool sharesTouches() const override { return true; }
};

}  // namespace engine::ui
