#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/controls/joystick.h"

namespace funfair::HN {

/// The hide's countdown and stick, and the buttons that switch the view during the seek.
class InGameScreen : public ScreenUI {
public:
    static constexpr float kHideSeconds = 30;

    Ref<Joystick> joystick;
    Ref<ui::Button> endHideBnt;
    Ref<ui::Button> showPlayerBnt, showBossBnt;
    Ref<Object> TimeObj;
    Ref<ui::Image> fill;
    Ref<ui::Label> timeTxt;
    float timeHide = kHideSeconds;
    Ref<Object> rec;
    /// Hints: the boss's laugh, the tap to end the hide, and its backdrop.
    Ref<Object> barTut, tapTut, BGTut;
    /// Says that the boss is looking, from the end of the hide until it leaves or comes for the player.
    Ref<Object> seekTxt;
    bool isActive = false;

    void initialize(UIController& owner) override;
    void activate() override;
    /// The hide ends at once.
    void EndHide();
    void offTime();
    void viewBoss();
    void viewPlayer();
    /// Shows the hint to end the hide.
    void OnActionTut();

private:
    void onFrame() override;
    void stopCountdown();
};

}  // namespace funfair::HN
