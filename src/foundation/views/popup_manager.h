#pragma once

#include <string>
#include <typeinfo>

#include "foundation/views/base_popup.h"
#include "foundation/views/view_manager.h"

namespace engine {
class Camera;
}

namespace funfair::views {

/// Makes, stacks and caches popups by their type. It lasts for the whole run.
class PopupManager : public ViewManager {
public:
    static constexpr std::string_view kTemplatePath = "Popup/PopupManager";

    /// Made from its template at first use.
    static PopupManager& instance();
    /// None if it has not been made.
    static Ref<PopupManager> checkInstance() { return instance_; }

    Ref<Camera> popupCamera;
    /// The dimming backdrop, a sibling of the popups.
    Ref<Object> transparent;
    bool usingDefaultTransparent = true;
    /// Whether the popups below the top one stay visible.
    bool isShowOverPop = true;
    /// The resource folder for popups that are not among `templates`.
    std::string pathResourcePopupTemplates;

    /// Shows the T that is up again, or else a new one. None if there is no way to make one.
    template <class T>
    Ref<T> showPopup(Callback<> showCompleted = {}, Callback<> hideCompleted = {}, bool overlay = true) {
        Ref<T> popup = popupStacks_.topmost(ViewType::of<T>()).template as<T>();
        if (!popup) return showNewPopup<T>(std::move(showCompleted), std::move(hideCompleted), overlay);
        popup->show(std::move(showCompleted), std::move(hideCompleted), overlay);
        return popup;
    }
    template <class T>
    Ref<T> showNewPopup(Callback<> showCompleted = {}, Callback<> hideCompleted = {}, bool overlay = true) {
        const Ref<T> popup = checkInstancePopupPrefab<T>();
        if (popup) popup->show(std::move(showCompleted), std::move(hideCompleted), overlay);
        return popup;
    }
    template <class T>
    Ref<T> hidePopup() {
        Ref<T> popup = popupStacks_.topmost(ViewType::of<T>()).template as<T>();
        if (!popup) return hideNewPopup<T>();
        popup->hide();
        return popup;
    }
    template <class T>
    Ref<T> hideNewPopup() {
        const Ref<T> popup = checkInstancePopupPrefab<T>();
        if (popup) popup->hide();
        return popup;
    }

    /// A cached T, or else a new one, not yet shown.
    template <class T>
    Ref<T> checkInstancePopupPrefab() {
        return obtain(ViewType::of<T>()).template as<T>();
    }
    template <class T>
    static Ref<T> createNewInstance() {
        return instance().checkInstancePopupPrefab<T>();
    }

    /// Whether the top popup is of exactly this type.
    bool checkStack(const std::type_info& type) const { return popupStacks_.isTopOfType(type); }
    void forceHideAll() { hideAll(); }
    /// What a back key would do: hides the top popup. Returns whether any is still up.
    bool sequenceHidePopup(Callback<> cb = {});

    /// Draws the popups through their own camera, or over everything again.
    static void activeCamera();
    static void disableCamera();

    /// These move the backdrop.
    void onShowPopup(const BasePopup& popup);
    void onHidePopup(const BasePopup& popup);

private:
    friend class BasePopup;

    void onCreate() override;
    Ref<View> obtain(ViewType type);
    /// Returns how long the popups take to go, one after another.
    float hideAll();

    static inline Ref<PopupManager> instance_;
    ViewList popupStacks_;
    ViewList cachePopup_;
};

}  // namespace funfair::views
