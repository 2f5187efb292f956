#pragma once

#include "foundation/views/view.h"

namespace funfair::views {

/// A dialog that PopupManager stacks over the screens, above a dimming backdrop.
class BasePopup : public View {
public:
    /// Without `overlay` the popups that are up are hidden first. Showing a popup that is up brings it to the front and
    /// keeps the callbacks that it has.
    void show(Callback<> showCompleted = {}, Callback<> hideCompleted = {}, bool overlay = true);
    /// This callback replaces the one given to `show`.
    void hide(Callback<> hideCompleted = {});
    /// Runs `onCreatePopup` unless it has run.
    void callOnCreate();
    float hideSeconds() const { return lengthOf(hideAnimationClip); }

    virtual void onCloseClick() { hide(); }

protected:
    void onCreate() override;

    virtual void onCreatePopup();
    virtual void onShowPopup();
    virtual void onHidePopup();
    /// When it has left the screen, whether it is then cached or destroyed.
    virtual void onDestroyPopup();
    virtual void onShowFinish();

private:
    void join();
    void reshow();
    void trace(std::string_view step) const;
    void animateShow();
    void animateHide();
    void doHide();

    bool isShowed_ = false;
    bool joined_ = false;
};

/// A popup of which there is one. It is set up by its first `show`.
template <class T>
class SingletonPopup : public BasePopup {
public:
    static inline Ref<T> instance;

protected:
    void onCreate() override { instance = static_cast<T*>(this); }
};

}  // namespace funfair::views
