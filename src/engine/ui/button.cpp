/*
 * Counts a button as held while at least one finger is on it, so onHeld fires for the first down
 * and the last up.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::onPointerDown(const Pointer& pointer) {
    if (!interactable) return;
    held_.push_back(pointer.id);
    if (held_.size() == 1) onHeld(true);
}

void Button::onPointerUp(const Pointer& pointer) {
    lifted_.reset();
    if (std::erase(held_, pointer.id) == 0) return;
    lifted_ = pointer.id;
    if (held_.empty()) onHeld(false);
}

void Button::onPointerClick(const Pointer& pointer) {
    // Emptying lifted_ here lets one lift click at most once.
    if (interactable && std::exchange(lifted_, std::nullopt) == pointer.id) onClick();
}

}  // namespace engine::ui
