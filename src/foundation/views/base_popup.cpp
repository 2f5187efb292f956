#include "foundation/views/base_popup.h"

#include "foundation/util/ads_process_cb.h"
#include "foundation/views/popup_manager.h"
#include "foundation/views/screen_manager.h"

namespace funfair::GamePlugins {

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

void BasePopup::OnShowFinish() {
    trace("OnShowFinish");
    showCompletedCallback();
}

void BasePopup::onCreate() {
    join();
    callOnCreate();
}

void BasePopup::join() {
    if (std::exchange(joined_, true)) return;
    recordSortOrder();
    PopupManager::Instance();
}

void BasePopup::callOnCreate() {
    if (!std::exchange(isCallOncreate, true)) onCreatePopup();
}

void BasePopup::Show(Callback<> showCompleted, Callback<> hideCompleted, bool overlay) {
    trace("Show");
    join();
    PopupManager& manager = PopupManager::Instance();
    ViewList& stack = manager.popupStacks;
    if (ScreenManager::CheckInstance() && stack.empty()) ScreenManager::Instance().showPopup();
    callOnCreate();
    if (isShowed) return reshow();

    // Shown again on its way out, it must not be among the popups that make way for it.
    stack.remove(*this);
    showCompletedCallback = std::move(showCompleted);
    hideCompletedCallback = std::move(hideCompleted);
    isShowed = true;
    const float wait = overlay ? 0 : manager.hideAll();
    if (!manager.isShowOverPop && !stack.empty()) stack.top()->object().setActive(false);
    manager.cachePopup.remove(*this);
    stack.push(*this);
    ChangeSortOrder(SortOrder() + 1);

    object().setActive(true);
    if (wait > 0) {
        AdsProcessCB::Enqueue({this, &BasePopup::AnimateShow}, wait);
    } else {
        AnimateShow();
    }
    onShowPopup();
}

void BasePopup::reshow() {
    PopupManager& manager = PopupManager::Instance();
    ViewList& stack = manager.popupStacks;
    if (stack.size() > 1 && stack.top() != this) {
        Log::debug("mysdk: Popup base MoveElementToTopStack {}, order={}", object().name, SortOrder());
        stack.MoveElementToTopStack(*this);
        for (const Ref<View>& popup : stack.views()) {
            if (popup == this || !manager.isShowOverPop) popup->object().setActive(popup == this);
        }
        // Sort orders do not count the backdrop or cached popups, so they alone may fall short of the front.
        object().moveToLastSibling();
    }
    if (play(showAnimationClip)) AdsProcessCB::Enqueue({this, &BasePopup::OnShowFinish}, lengthOf(showAnimationClip));
    manager.onShowPopup(*this);
}

void BasePopup::AnimateShow() {
    if (!isShowed) return;
    object().setActive(true);
    PopupManager::Instance().onShowPopup(*this);
    if (play(showAnimationClip)) {
        AdsProcessCB::Enqueue({this, &BasePopup::OnShowFinish}, lengthOf(showAnimationClip) + kSettleSeconds);
    } else {
        OnShowFinish();
    }
}

void BasePopup::Hide(Callback<> hideCompleted) {
    trace("hide");
    hideCompletedCallback = std::move(hideCompleted);
    if (std::exchange(isShowed, false)) AnimateHide();
    onHidePopup();
}

void BasePopup::AnimateHide() {
    PopupManager::Instance().onHidePopup(*this);
    if (play(hideAnimationClip) && Time::scale() != 0) {
        AdsProcessCB::Enqueue({this, &BasePopup::DoHide}, hideSeconds());
    } else {
        DoHide();
    }
}

void BasePopup::DoHide() {
    if (isShowed) return;
    PopupManager& manager = PopupManager::Instance();
    onDestroyPopup();
    manager.popupStacks.remove(*this);
    if (!retireTo(manager.cachePopup)) Log::debug("mysdk: Popup base DoHide {}, cache follow err", object().name);
    hideCompletedCallback();
    manager.ResetOrder();

    if (const Ref<BasePopup> top = manager.popupStacks.top().as<BasePopup>()) {
        top->object().setActive(true);
        ChangeSortOrder(top->SortOrder() + 1);
        manager.onShowPopup(*top);
    } else if (ScreenManager::CheckInstance()) {
        ScreenManager::Instance().hidePopup();
    }
}

}  // namespace funfair::GamePlugins
