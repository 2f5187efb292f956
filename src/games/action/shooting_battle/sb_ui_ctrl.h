#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/controls/joystick_variants.h"
#include "shell/util/sole_instance.h"

namespace funfair::SB {

/// The clock of a level, the count before play starts, and the stick.
class UICtrl : public Component {
public:
    static inline SoleInstance<UICtrl> instance;

    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<SB::CloneJoystick> joystick;
    /// The time left, as minutes and seconds.
    Ref<ui::Label> timeTxt;
    /// The count before play.
    Ref<ui::Label> timeStartTxt;
    /// How to play, shown during the count before play.
    Ref<Object> handTutorial;
    int timeStart = 5;
    /// Seconds left to play.
    int countDown = 0;
    /// The shell's home button.
    Ref<ui::Button> btnHome;

    /// Counts `timeStart` down, then starts play and counts `second` down to a win.
    void StartCountDown(int second);
    void StopCountDown();

    static std::string clockText(int seconds);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void CountDownStart();
    void CountDown();
    /// The count before play, and then the clock.
    Routine counting();

    RoutineSlot ticking;
};

}  // namespace funfair::SB
