/*
 * Disables the button on appearing and enables it again when the time is up or the object is
 * switched off.
 */
#include "shell/widgets/tap_guard.h"

#include "engine/core/time.h"

namespace funfair {

void TapGuard::onEnable() {
    restart();
}

void TapGuard::restart() {
    until_ = Time::sinceStart() + kSeconds;
    isGuarding_ = true;
    button_->interactable = false;
}

void TapGuard::onDisable() {
    // Only a guard still running gives the button back, so one disabled later by other code stays
    // disabled.
    if (!std::exchange(isGuarding_, false) || !button_) return;
    button_->interactable = true;
}

void TapGuard::onFrame() {
    if (!isGuarding_ || !Time::hasReached(Time::sinceStart(), until_)) return;
    isGuarding_ = false;
    button_->interactable = true;
}

void guardTaps(ui::Button& button) {
    button.object().add<TapGuard>(button);
}

}  // namespace funfair
