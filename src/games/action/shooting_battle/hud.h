#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "shell/controls/joystick_variants.h"
#include "shell/util/sole_instance.h"

namespace funfair::shooting_battle {

/// The clock of a level, the count before play starts, and the stick.
class Hud : public Component {
public:
    static inline SoleInstance<Hud> instance;

    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<tells_if_held::CloneJoystick> joystick;
    /// The time left, as minutes and seconds.
    Ref<ui::Label> clock;
    /// The count before play.
    Ref<ui::Label> countText;
    /// How to play, shown during the count before play.
    Ref<Object> hint;
    /// Why the level ended, from its end to the shell's panel.
    Ref<ui::Label> verdict;
    int countSeconds = 5;
    /// Seconds left to play.
    int secondsLeft = 0;
    /// The shell's home button.
    Ref<ui::Button> homeButton;

    /// Counts `countSeconds` down, then starts play and counts `second` down to a win.
    void startCount(int second);
    void stopClock();

    static std::string clockText(int seconds);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void tickCount();
    void tickClock();
    /// The count before play, and then the clock.
    Routine counting();

    RoutineSlot ticking_;
};

}  // namespace funfair::shooting_battle
