#pragma once

#include "foundation/views/view.h"

namespace funfair::views {

enum class ScreenStatus { Foreground, Background, Destroy };

/// A full-screen view that ScreenManager stacks. One that nobody shows does so itself, in its first frame.
///
/// A subclass that overrides onCreate, onEnable or onFirstFrame must call the base.
class BaseScreen : public View {
public:
    /// What it was last told to do.
    ScreenStatus screenStatus = ScreenStatus::Foreground;
    /// Whether its object is switched on.
    ScreenStatus screenStatusInLifecycle = ScreenStatus::Foreground;

    /// Brings it to the front and hides the screen that was there. Does nothing if it is the current screen.
    void show(bool isAni = false, Callback<> showCompleted = {}, Callback<> hideCompleted = {});
    /// Switches it off, leaving it on the stack. This and `finish` are animated if the show was.
    void hide(Callback<> hideCompleted = {});
    /// Takes it off the stack; the screen below returns.
    void finish(bool isAni = false, Callback<> hideCompleted = {});
    /// Plays the show clip again.
    void gotoForeground();
    /// Runs `onCreateScreen` unless it has run.
    void callOnCreate();
    /// Throws if a subclass has skipped one of the base's steps.
    void checkFlowScreen() const;

    /// It has the player's attention again, or has lost it to a popup or another screen.
    virtual void onEnableControl();
    virtual void onDisableControl();

protected:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;

    virtual void onCreateScreen();
    virtual void onShowScreen();
    /// Only when the hide is animated.
    virtual void onHideScreen();
    virtual void onDestroyScreen();
    virtual void onShowFinish();

private:
    void trace(std::string_view step) const;
    void initScreen();
    void animateHide(bool isAni, bool isFinish);
    void gotoBackground();
    void destroy();

    bool isCallShow_ = false;
    bool isAniShow_ = false;
    bool isAniHide_ = false;
    /// Counts the base's creation, enable and first-frame steps.
    int flagCheckFollow_ = 0;
    /// What follows the hide clip.
    Task leaving_;
};

}  // namespace funfair::views
