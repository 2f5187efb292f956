#pragma once

#include <string>
#include <typeinfo>

#include "foundation/views/base_screen.h"
#include "foundation/views/view_manager.h"

namespace funfair::views {

/// Makes, stacks and caches screens by their type. It lasts for the whole run.
class ScreenManager : public ViewManager {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/ScreenManager";

    /// Made from its template at first use.
    static ScreenManager& instance();
    /// None if it has not been made.
    static Ref<ScreenManager> checkInstance() { return instance_; }

    /// The one in front.
    Ref<BaseScreen> currentScreen;
    /// The resource folder for screens that are not among `templates`.
    std::string pathResourceScreenTemplates;

    /// Hands over a T that came with the manager's template or has been cached; none if there is no such screen.
    template <class T>
    Ref<T> checkExistScreen() {
        return takeExisting(ViewType::of<T>()).template as<T>();
    }
    /// A new T; none if there is no way to make one.
    template <class T>
    Ref<T> checkInstanceScreen() {
        return makeView(ViewType::of<T>(), pathResourceScreenTemplates).template as<T>();
    }

    /// Whether the top screen is of exactly this type.
    bool checkStack(const std::type_info& type) const { return screenStacks_.isTopOfType(type); }

    /// The first popup has opened over the current screen, or the last has closed.
    void showPopup();
    void hidePopup();

private:
    friend class BaseScreen;

    void onCreate() override;
    Ref<View> takeExisting(ViewType type);

    static inline Ref<ScreenManager> instance_;
    ViewList screenStacks_;
    ViewList cacheScreen_;
    ViewList existScreen_;
};

/// A screen of which there is one.
template <class T>
class SingletonScreen : public BaseScreen {
public:
    /// Makes it if need be.
    static Ref<T> instance() {
        if (!checkInstance()) instance_ = ScreenManager::instance().checkInstanceScreen<T>();
        return instance_;
    }
    /// Never makes it.
    static Ref<T> checkInstance() {
        if (!instance_) instance_ = ScreenManager::instance().checkExistScreen<T>();
        return instance_;
    }

private:
    static inline Ref<T> instance_;
};

/// A screen with nothing on it.
class TmpScreen : public SingletonScreen<TmpScreen> {};

}  // namespace funfair::views
