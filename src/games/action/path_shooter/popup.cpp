/*
 * Switches the popup on and off; hide empties onClose before running the action, so an action that
 * reopens the popup can set a new one.
 */
#include "games/action/path_shooter/popup.h"

#include "games/action/path_shooter/hud.h"

namespace funfair::path_shooter {

void Popup::show(Callback<> close) {
    onClose = std::move(close);
    object().setActive(true);
}

void Popup::hide() {
    Callback<> close = std::move(onClose);
    onClose = {};
    object().setActive(false);
    if (close) close();
}

}  // namespace funfair::path_shooter
