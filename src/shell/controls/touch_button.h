#pragma once

#include <utility>

#include "engine/ui/pointer.h"
#include "prelude/prelude.h"

namespace funfair {

/// A button that a game polls.
class TouchButton : public ui::Element, public ui::PointerHandler {
public:
    /// True once for each press.
    bool getButtonDown() { return std::exchange(buttonPressed, false); }
    bool getButton() const { return buttonHeld; }
    void setActive(bool active) { object().setActive(active); }

protected:
    void onPointerDown(const ui::Pointer&) override { buttonPressed = buttonHeld = true; }
    void onPointerUp(const ui::Pointer&) override { buttonPressed = buttonHeld = false; }

    bool buttonPressed = false;
    bool buttonHeld = false;
};

}  // namespace funfair
