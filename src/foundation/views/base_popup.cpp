/*
 * Carries a popup through creation, show and hide on the stack that PopupManager owns along with
 * the cache and the backdrop. show() joins the manager, runs the creation hook once, pushes the
 * popup and goes on to animateShow(), at once or after the popups it replaces have had time to go.
 * hide() leads through animateHide() to doHide(), which takes it off the stack and turns to the
 * popup or screen beneath. Delays go through MainThreadQueue, so animateShow() and doHide() check
 * isShowed_ to learn whether they still apply.
 */
#include "foundation/views/base_popup.h"

#include "foundation/util/main_thread_queue.h"
#include "foundation/views/popup_manager.h"
#include "foundation/views/screen_manager.h"

namespace funfair::views {

void BasePopup::trace(std::string_view step) const {
    Log::debug("mysdk: Popup base {} {}", step, object().name);
}

void BasePopup::onCreatePopup() {
    trace("onCreatePopup of");
}

void BasePopup::onShowPopup() {
    trace("onShowPopup of");
}

void BasePopup::onHidePopup() {
    trace("onHidePopup of");
}

void BasePopup::onDestroyPopup() {
    trace("onDestroyPopup of");
}

void BasePopup::onShowFinish() {
    trace("OnShowFinish");
    showCompletedCallback_();
}

void BasePopup::onCreate() {
    join();
    callOnCreate();
}

void BasePopup::join() {
    // Runs once, from onCreate() or else from show(): a subclass may override onCreate() without
    // calling this one, as SingletonPopup does. The call to instance() makes the manager if there
    // is none yet.
    if (std::exchange(joined_, true)) return;
    recordSortOrder();
    PopupManager::instance();
}

void BasePopup::callOnCreate() {
    if (!std::exchange(isCallOncreate_, true)) onCreatePopup();
}

void BasePopup::show(Callback<> showCompleted, Callback<> hideCompleted, bool overlay) {
    trace("Show");
    join();
    PopupManager& manager = PopupManager::instance();
    ViewList& stack = manager.popupStacks_;
    // Tested before the push, so the screen loses control when the first popup opens and not again
    // for each one stacked over it.
    if (ScreenManager::checkInstance() && stack.empty()) ScreenManager::instance().showPopup();
    callOnCreate();
    if (isShowed_) return reshow();

    // Shown again on its way out, it must not be among the popups that make way for it.
    stack.remove(*this);
    showCompletedCallback_ = std::move(showCompleted);
    hideCompletedCallback_ = std::move(hideCompleted);
    isShowed_ = true;
    const float wait = overlay ? 0 : manager.hideAll();
    if (!manager.isShowOverPop && !stack.empty()) stack.top()->object().setActive(false);
    manager.cachePopup_.remove(*this);
    stack.push(*this);
    changeSortOrder(sortOrder() + 1);

    object().setActive(true);
    if (wait > 0) {
        MainThreadQueue::enqueue({this, &BasePopup::animateShow}, wait);
    } else {
        animateShow();
    }
    onShowPopup();
}

void BasePopup::reshow() {
    PopupManager& manager = PopupManager::instance();
    ViewList& stack = manager.popupStacks_;
    if (stack.size() > 1 && stack.top() != this) {
        Log::debug("mysdk: Popup base MoveElementToTopStack {}, order={}", object().name, sortOrder());
        stack.moveElementToTopStack(*this);
        for (const Ref<View>& popup : stack.views()) {
            if (popup == this || !manager.isShowOverPop) popup->object().setActive(popup == this);
        }
        // Sort orders do not count the backdrop or cached popups, so they alone may fall short of the front.
        object().moveToLastSibling();
    }
    // The end of the clip runs the stored show callback again. Without a playable clip,
    // onShowFinish() is not called on this path.
    if (play(showAnimationClip))
        MainThreadQueue::enqueue({this, &BasePopup::onShowFinish}, lengthOf(showAnimationClip));
    manager.onShowPopup(*this);
}

void BasePopup::animateShow() {
    // The popup may have been hidden during the wait that show() queued.
    if (!isShowed_) return;
    object().setActive(true);
    PopupManager::instance().onShowPopup(*this);
    if (play(showAnimationClip)) {
        MainThreadQueue::enqueue({this, &BasePopup::onShowFinish}, lengthOf(showAnimationClip) + kSettleSeconds);
    } else {
        onShowFinish();
    }
}

void BasePopup::hide(Callback<> hideCompleted) {
    trace("hide");
    hideCompletedCallback_ = std::move(hideCompleted);
    // Only the first of several hides starts the animation. One that comes during the clip still
    // replaces the callback that doHide() will run.
    if (std::exchange(isShowed_, false)) animateHide();
    onHidePopup();
}

void BasePopup::animateHide() {
    PopupManager::instance().onHidePopup(*this);
    // At time scale 0 the clip is started but not waited for, and doHide() follows at once.
    if (play(hideAnimationClip) && Time::scale() != 0) {
        MainThreadQueue::enqueue({this, &BasePopup::doHide}, hideSeconds());
    } else {
        doHide();
    }
}

void BasePopup::doHide() {
    // Shown again while its hide clip ran, the popup is up and must stay on the stack.
    if (isShowed_) return;
    PopupManager& manager = PopupManager::instance();
    onDestroyPopup();
    manager.popupStacks_.remove(*this);
    if (!retireTo(manager.cachePopup_)) Log::debug("mysdk: Popup base DoHide {}, cache follow err", object().name);
    hideCompletedCallback_();
    manager.resetOrder();

    // This popup's entry is gone by now, so top() is the one beneath. It needs switching on
    // because show() switches it off when isShowOverPop is false.
    if (const Ref<BasePopup> top = manager.popupStacks_.top().as<BasePopup>()) {
        top->object().setActive(true);
        changeSortOrder(top->sortOrder() + 1);
        manager.onShowPopup(*top);
    } else if (ScreenManager::checkInstance()) {
        ScreenManager::instance().hidePopup();
    }
}

}  // namespace funfair::views
