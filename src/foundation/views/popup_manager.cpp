/*
 * Supplies popups by type and keeps the backdrop just beneath the one in front. The first manager
 * created registers itself in instance_ and caches, switched off, the popups that its template
 * holds; any later one destroys itself. BasePopup works directly on the stack and cache here, and
 * calls onShowPopup() and onHidePopup() as it comes and goes.
 */
#include "foundation/views/popup_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace funfair::views {

PopupManager& PopupManager::instance() {
    if (!instance_) loadManager(kTemplatePath);
    return *instance_;
}

void PopupManager::onCreate() {
    if (instance_) return object().destroy();
    instance_ = this;
    if (const Ref<Camera> main = Camera::main()) popupCamera->orthographicSize = main->orthographicSize;
    for (const Ref<Object>& child : parent->children()) {
        const Ref<BasePopup> popup = child->get<BasePopup>();
        if (!popup) continue;
        child->setActive(false);
        cachePopup_.push(*popup);
    }
    takeCharge();
}

Ref<View> PopupManager::obtain(ViewType type) {
    // The popup stays in the cache until its show() removes it, so asking twice before showing it
    // gives the same one.
    if (const Ref<View> cached = cachePopup_.first(type)) {
        fillParent(cached->object());
        return cached;
    }
    if (!findTemplate(type) && pathResourcePopupTemplates.size() > 1) {
        Log::debug("mysdk: Popupmanager CheckInstancePopupPrebab pathre={}", pathResourcePopupTemplates);
    }
    return makeView(type, pathResourcePopupTemplates);
}

float PopupManager::hideAll() {
    float duration = 0;
    while (const Ref<BasePopup> popup = popupStacks_.pop().as<BasePopup>()) {
        // Read before hide(), which may retire the popup at once. Clips of 0.3 and 0.2 seconds
        // make show() wait 0.5.
        duration += popup->hideSeconds();
        popup->hide();
    }
    return duration;
}

bool PopupManager::sequenceHidePopup(Callback<> cb) {
    if (const Ref<BasePopup> top = popupStacks_.top().as<BasePopup>()) {
        top->hide(std::move(cb));
    } else {
        transparent->setActive(false);
    }
    // A popup whose hide clip is still playing counts, since it stays on the stack until doHide().
    return !popupStacks_.empty();
}

void PopupManager::activeCamera() {
    PopupManager& manager = instance();
    manager.popupCamera->object().setActive(true);
    manager.canvas->camera = manager.popupCamera;
}

void PopupManager::disableCamera() {
    PopupManager& manager = instance();
    manager.popupCamera->object().setActive(false);
    manager.canvas->camera = nullptr;
}

void PopupManager::onShowPopup(const BasePopup& popup) {
    // Out of the way first, so that the popup's position is the same wherever the backdrop was.
    transparent->moveToLastSibling();
    // Taking the popup's index pushes the popup up by one: with the popup at 3, the backdrop goes
    // to 3 and the popup to 4.
    transparent->setSiblingIndex(popup.object().siblingIndex());
    transparent->setActive(usingDefaultTransparent);
}

void PopupManager::onHidePopup(const BasePopup& popup) {
    if (popupStacks_.size() > 1) {
        // Puts the backdrop beneath the next popup. With that one at 2, the backdrop at 3 and this
        // popup at 4, 4 - 2 = 2 moves the next popup up to 3.
        transparent->setSiblingIndex(popup.object().siblingIndex() - 2);
    } else {
        transparent->setActive(false);
    }
}

}  // namespace funfair::views
