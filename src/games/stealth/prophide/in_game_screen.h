#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/controls/joystick.h"

namespace funfair::prophide {

/// The hide's countdown and stick, and the buttons that switch the view during the seek.
class InGameScreen : public ScreenPanel {
public:
    static constexpr float kHideSeconds = 30;

    Ref<Joystick> joystick;
    Ref<ui::Button> endHideButton;
    Ref<ui::Button> showPlayerButton, showBossButton;
    Ref<Object> timeGroup;
    Ref<ui::Image> fill;
    Ref<ui::Label> timeText;
    float hideSecondsLeft = kHideSeconds;
    Ref<Object> recording;
    /// Hints: the boss's laugh, the tap to end the hide, and its backdrop.
    Ref<Object> caughtNotice, tapHand, lessonDimmer;
    /// Says that the boss is looking, from the end of the hide until it leaves or comes for the player.
    Ref<Object> seekingNotice;
    /// Says why the level is won, from when the boss turns away from the well hidden player to the end.
    Ref<Object> passedNotice;
    /// Under it: how many bodies the boss will still check before it comes to the player, so that the player sees
    /// how long the seek has to go.
    Ref<ui::Label> seekingLeftText;
    bool isActive = false;

    void initialize(UIController& owner) override;
    void activate() override;
    /// The hide ends at once.
    void finishHide();
    void stopTime();
    void viewBoss();
    void viewPlayer();
    /// The boss sets off for the next body; `bodiesBeforePlayer` is how many it will check before the player's turn,
    /// the one it now walks to among them.
    void showSeekProgress(int bodiesBeforePlayer);
    /// Shows the hint to end the hide.
    void showEndHideLesson();

private:
    void onFrame() override;
    void stopCountdown();
};

}  // namespace funfair::prophide
