/*
 * Moves a screen between the front, the background and its end, while ScreenManager holds the
 * stack, the cache and the current screen. show() makes this screen current and hides the one
 * before it. hide() and finish() both go through animateHide(), which ends in gotoBackground() or
 * destroy(), and destroy() shows the screen below if this one was current. An ending that waits
 * for the hide clip is kept in leaving_, which show() and animateHide() stop first so that two
 * never compete. The lifecycle steps are counted so that checkFlowScreen() can tell when a
 * subclass has not called the base.
 */
#include "foundation/views/base_screen.h"

#include "foundation/views/screen_manager.h"

namespace funfair::views {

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
    ++flagCheckFollow_;
    initScreen();
}

void BaseScreen::onEnable() {
    ++flagCheckFollow_;
    screenStatusInLifecycle = Foreground;
}

void BaseScreen::onDisable() {
    screenStatusInLifecycle = Background;
}

void BaseScreen::onFirstFrame() {
    ++flagCheckFollow_;
    checkFlowScreen();
    if (!isCallShow_) show();
}

void BaseScreen::initScreen() {
    recordSortOrder();
    callOnCreate();
}

void BaseScreen::callOnCreate() {
    if (!std::exchange(isCallOncreate_, true)) onCreateScreen();
}

void BaseScreen::checkFlowScreen() const {
    constexpr int kBaseSteps = 3;
    // onCreate, onEnable and onFirstFrame add one each, which makes 3 by the end of the first
    // frame. Every later enable adds another, so a higher count is normal.
    if (flagCheckFollow_ >= kBaseSteps) return;
    throw std::logic_error("the screen flow is incorrect: onCreate and onEnable must call those of BaseScreen");
}

void BaseScreen::show(bool isAni, Callback<> showCompleted, Callback<> hideCompleted) {
    trace("show");
    ScreenManager& manager = ScreenManager::instance();
    if (manager.currentScreen == this) return Log::debug("mysdk: Screen base show curr is this");

    // Otherwise the end of an earlier hide clip would switch off or destroy the screen that is now
    // being shown.
    leaving_.stop();
    initScreen();
    isCallShow_ = true;
    // A screen that left with a clip also returns with one. If A's hide was animated when B came
    // up, then B's destroy() calls A's show() with isAni false, yet isAniHide_ is still true and
    // A's show clip plays.
    isAniShow_ = isAni || isAniHide_;
    object().setActive(true);
    screenStatus = Foreground;
    showCompletedCallback_ = std::move(showCompleted);
    hideCompletedCallback_ = std::move(hideCompleted);

    ViewList& stack = manager.screenStacks_;
    // One that is finishing is on its way out already.
    const Ref<BaseScreen> previous = std::exchange(manager.currentScreen, this);
    // Calling hide() on a finishing screen would stop its pending destroy() and put
    // gotoBackground() in its place, leaving it on the stack.
    if (previous && previous->screenStatus != Destroy) previous->hide();
    if (!stack.contains(*this)) {
        manager.cacheScreen_.remove(*this);
        stack.push(*this);
    } else if (stack.top() != this) {
        Log::debug("mysdk: Screen base MoveElementToTopStack {}, order={}", object().name, sortOrder());
        stack.moveElementToTopStack(*this);
    }
    changeSortOrder(sortOrder() + 1);

    if (isAniShow_ && play(showAnimationClip)) {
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
    showCompletedCallback_();
    // A screen that was hidden again within its first frame has not had all its steps yet.
    after(kFlowCheckDelay, [this] {
        if (isActiveAndEnabled()) checkFlowScreen();
    });
}

void BaseScreen::gotoForeground() {
    // The end of the clip runs onShowFinish() again, and with it onEnableControl() and the stored
    // show callback. Without a playable clip nothing happens.
    if (play(showAnimationClip)) after(lengthOf(showAnimationClip), [this] { onShowFinish(); });
}

void BaseScreen::hide(Callback<> hideCompleted) {
    screenStatus = Background;
    hideCompletedCallback_ = std::move(hideCompleted);
    onDisableControl();
    // An object can be switched on without show() having been called; it has to go too.
    if (std::exchange(isCallShow_, false) || object().isActiveInTree()) animateHide(false, false);
}

void BaseScreen::finish(bool isAni, Callback<> hideCompleted) {
    screenStatus = Destroy;
    hideCompletedCallback_ = std::move(hideCompleted);
    onDisableControl();
    // A second finish() during the hide clip replaces the callback but does not start the clip
    // again.
    if (std::exchange(isCallShow_, false)) animateHide(isAni, true);
}

void BaseScreen::animateHide(bool isAni, bool isFinish) {
    Log::debug("mysdk: Screen base {} AnimateHide, isAni={}, isFinish={}", object().name, isAni, isFinish);
    const auto leave = [this, isFinish] { isFinish ? destroy() : gotoBackground(); };
    leaving_.stop();
    // Depends on how the screen was last shown, not on isAni. The result is kept for the next
    // show().
    isAniHide_ = isAniShow_ && play(hideAnimationClip);
    if (isAniHide_) onHideScreen();
    if (isAniHide_ && Time::scale() != 0) {
        leaving_ = after(lengthOf(hideAnimationClip), leave);
    } else {
        leave();
    }
}

void BaseScreen::gotoBackground() {
    object().setActive(false);
    hideCompletedCallback_();
    ScreenManager::instance().resetOrder();
}

void BaseScreen::destroy() {
    ScreenManager& manager = ScreenManager::instance();
    manager.screenStacks_.remove(*this);
    // If another screen was shown during the hide clip, that one stays in front and nothing is
    // brought back. This screen has already left the stack, so top() is the one below; with none
    // below, there is no current screen.
    if (manager.currentScreen == this) {
        manager.currentScreen = nullptr;
        if (const Ref<BaseScreen> below = manager.screenStacks_.top().as<BaseScreen>()) below->show();
    }
    if (!retireTo(manager.cacheScreen_)) Log::debug("mysdk: Screen base Destroy {}, cache follow err", object().name);
    hideCompletedCallback_();
    manager.resetOrder();
    onDestroyScreen();
}

}  // namespace funfair::views
