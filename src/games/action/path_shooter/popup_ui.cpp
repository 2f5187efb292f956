/*
 * Shows the popup with a close action, which hide moves out first, so that the action may call
 * show again without losing its new callback.
 */
#include "games/action/path_shooter/popup_ui.h"

#include "games/action/path_shooter/ui_manager.h"

namespace funfair::VanTorTab {

void PopupUI::show(Callback<> close) {
    onClose = std::move(close);
    object().setActive(true);
}

void PopupUI::hide() {
    Callback<> close = std::move(onClose);
    onClose = {};
    object().setActive(false);
    if (close) close();
}

}  // namespace funfair::VanTorTab
