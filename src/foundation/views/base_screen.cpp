#include "foundation/views/base_screen.h"

#include "foundation/views/screen_manager.h"

namespace funfair::GamePlugins {

using enum ScreenStatus;

void BaseScreen::trace(std::string_view step) const {
    Log::debug("mysdk: Screen base {} {}", step, object().name);
}

void BaseScreen::onCreateScreen() {
    trace("onCreateScreen of");
}

void BaseScreen::onShowScreen() {
    trace("onShowScreen of");
}

void BaseScreen::onHideScreen() {
    trace("onHideScreen of");
}

void BaseScreen::onDestroyScreen() {
    trace("onDestroyScreen of");
}

void BaseScreen::onEnableControl() {
    trace("onEnableControl of");
}

void BaseScreen::onDisableControl() {
    trace("onDisableControl of");
}

void BaseScreen::onCreate() {
    ++flagCheckFollow;
    initScreen();
}

void BaseScreen::onEnable() {
    ++flagCheckFollow;
    screenStatusInLifecycle = ScreenStatusForeground;
}

void BaseScreen::onDisable() {
    screenStatusInLifecycle = ScreenStatusBackground;
}

void BaseScreen::onFirstFrame() {
    ++flagCheckFollow;
    checkFlowScreen();
    if (!isCallShow) show();
}

void BaseScreen::initScreen() {
    recordSortOrder();
    callOnCreate();
}

void BaseScreen::callOnCreate() {
    if (!std::exchange(isCallOncreate, true)) onCreateScreen();
}

void BaseScreen::checkFlowScreen() const {
    constexpr int kBaseSteps = 3;
    if (flagCheckFollow >= kBaseSteps) return;
    throw std::logic_error("the screen flow is incorrect: onCreate and onEnable must call those of BaseScreen");
}

void BaseScreen::show(bool isAni, Callback<> showCompleted, Callback<> hideCompleted) {
    trace("show");
    ScreenManager& manager = ScreenManager::instance();
    if (manager.currentScreen == this) return Log::debug("mysdk: Screen base show curr is this");

    leaving_.stop();
    initScreen();
    isCallShow = true;
    isAniShow = isAni || isAniHide;
    object().setActive(true);
    screenStatus = ScreenStatusForeground;
    showCompletedCallback = std::move(showCompleted);
    hideCompletedCallback = std::move(hideCompleted);

    ViewList& stack = manager.screenStacks;
    // One that is finishing is on its way out already.
    const Ref<BaseScreen> previous = std::exchange(manager.currentScreen, this);
    if (previous && previous->screenStatus != ScreenStatusDestroy) previous->hide();
    if (!stack.contains(*this)) {
        manager.cacheScreen.remove(*this);
        stack.push(*this);
    } else if (stack.top() != this) {
        Log::debug("mysdk: Screen base MoveElementToTopStack {}, order={}", object().name, sortOrder());
        stack.moveElementToTopStack(*this);
    }
    changeSortOrder(sortOrder() + 1);

    if (isAniShow && play(showAnimationClip)) {
        after(lengthOf(showAnimationClip) + kSettleSeconds, [this] { onShowFinish(); });
    } else {
        onShowFinish();
    }
    onShowScreen();
}

void BaseScreen::onShowFinish() {
    constexpr float kFlowCheckDelay = 0.5f;
    trace("OnShowFinish");
    onEnableControl();
    showCompletedCallback();
    // A screen that was hidden again within its first frame has not had all its steps yet.
    after(kFlowCheckDelay, [this] {
        if (isActiveAndEnabled()) checkFlowScreen();
    });
}

void BaseScreen::gotoForeground() {
    if (play(showAnimationClip)) after(lengthOf(showAnimationClip), [this] { onShowFinish(); });
}

void BaseScreen::hide(Callback<> hideCompleted) {
    screenStatus = ScreenStatusBackground;
    hideCompletedCallback = std::move(hideCompleted);
    onDisableControl();
    if (std::exchange(isCallShow, false) || object().isActiveInTree()) animateHide(false, false);
}

void BaseScreen::finish(bool isAni, Callback<> hideCompleted) {
    screenStatus = ScreenStatusDestroy;
    hideCompletedCallback = std::move(hideCompleted);
    onDisableControl();
    if (std::exchange(isCallShow, false)) animateHide(isAni, true);
}

void BaseScreen::animateHide(bool isAni, bool isFinish) {
    Log::debug("mysdk: Screen base {} AnimateHide, isAni={}, isFinish={}", object().name, isAni, isFinish);
    const auto leave = [this, isFinish] { isFinish ? destroy() : gotoBackground(); };
    leaving_.stop();
    isAniHide = isAniShow && play(hideAnimationClip);
    if (isAniHide) onHideScreen();
    if (isAniHide && Time::scale() != 0) {
        leaving_ = after(lengthOf(hideAnimationClip), leave);
    } else {
        leave();
    }
}

void BaseScreen::gotoBackground() {
    object().setActive(false);
    hideCompletedCallback();
    ScreenManager::instance().resetOrder();
}

void BaseScreen::destroy() {
    ScreenManager& manager = ScreenManager::instance();
    manager.screenStacks.remove(*this);
    if (manager.currentScreen == this) {
        manager.currentScreen = nullptr;
        if (const Ref<BaseScreen> below = manager.screenStacks.top().as<BaseScreen>()) below->show();
    }
    if (!retireTo(manager.cacheScreen)) Log::debug("mysdk: Screen base Destroy {}, cache follow err", object().name);
    hideCompletedCallback();
    manager.resetOrder();
    onDestroyScreen();
}

}  // namespace funfair::GamePlugins
