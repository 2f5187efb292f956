#include "engine/ui/button.h"

namespace engine::ui {

void Button::onPointerDown(const Pointer&) {
    if (interactable && ++fingers_ == 1) onHeld(true);
}

void Button::onPointerUp(const Pointer&) {
    if (fingers_ > 0 && --fingers_ == 0) onHeld(false);
}

void Button::onPointerClick(const Pointer&) {
    if (interactable) onClick();
}

}  // namespace engine::ui
