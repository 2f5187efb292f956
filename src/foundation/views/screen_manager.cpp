/*
 * Registers the screens that come with the manager's template, hands them out by type, and passes
 * the opening and closing of popups on to the current screen as loss and return of control.
 */
#include "foundation/views/screen_manager.h"

namespace funfair::views {

ScreenManager& ScreenManager::instance() {
    if (!instance_) loadManager(kTemplatePath);
    return *instance_;
}

void ScreenManager::onCreate() {
    if (instance_) return object().destroy();
    instance_ = this;
    bool isOneActive = false;
    for (const Ref<Object>& child : parent->children()) {
        const Ref<BaseScreen> screen = child->get<BaseScreen>();
        if (!screen) continue;
        existScreen_.push(*screen);
        // Keeps only the first active screen on. This must come before the flag is updated, or
        // that screen would switch itself off.
        if (isOneActive) child->setActive(false);
        isOneActive = isOneActive || child->isActive();
    }
    takeCharge();
}

Ref<View> ScreenManager::takeExisting(ViewType type) {
    for (ViewList* list : {&existScreen_, &cacheScreen_}) {
        if (const Ref<View> screen = list->first(type)) {
            // Each screen is handed out once; from then on the caller has to keep hold of it.
            list->remove(*screen);
            return screen;
        }
    }
    return {};
}

void ScreenManager::showPopup() {
    if (currentScreen) currentScreen->onDisableControl();
}

void ScreenManager::hidePopup() {
    if (currentScreen) currentScreen->onEnableControl();
}

}  // namespace funfair::views
