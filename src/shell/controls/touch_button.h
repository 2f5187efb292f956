#pragma once

#include <utility>

#include "engine/ui/pointer.h"
#include "prelude/prelude.h"

namespace funfair {

/// A button that a game polls.
class TouchButton : public ui::Element, public ui::PointerHandler {
public:
    /// True once for each press.
    bool getButtonDown() { return std::exchange(wasPressed_, false); }
    bool getButton() const { return isHeld_; }
    void setActive(bool active) { object().setActive(active); }

protected:
    void onPointerDown(const ui::Pointer&) override { wasPressed_ = isHeld_ = true; }
    void onPointerUp(const ui::Pointer&) override { wasPressed_ = isHeld_ = false; }

    bool wasPressed_ = false;
    bool isHeld_ = false;
};

}  // namespace funfair
