#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_pad.h"

namespace funfair::BHAS {

/// The play button, the countdown, a mark for each runner, the controls and the tutorial's two pages.
class BHAS_UIManager : public Component {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    /// From here down the time blinks red.
    static constexpr int kHurrySeconds = 5;

    /// Its being shown switches on the baby's input.
    Ref<Object> joystickParent;
    /// The mark in the middle of the view, shown during play.
    Ref<Object> attackPoint;
    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    /// One a runner; a caught one's is red.
    std::vector<Ref<ui::Image>> skulls;
    Template skullPrefab;
    Ref<Object> skullListTf;
    Ref<ui::Button> tapToPlay;
    Ref<ui::Button> tutorialBtn_1;
    Ref<Object> tutorialPanel;
    Ref<Object> tutorial_2;
    Ref<ui::Label> timeText;
    /// A line of help for a player who has seen the tutorial before; it goes at their first touch.
    Ref<Object> hint;

    void TapToPlay();
    /// At the first play ever.
    void ShowTutorial();
    void Tutorial_1();
    void ResetSkull();
    /// Before a runner's catch is counted: the first skulls turn red, one more for each catch.
    void UpdateSkull();
    void UpdateTime(int time);
    bool isTutorialOpen() const { return tutorialPanel && tutorialPanel->isActiveInTree(); }

    /// As the clock shows it: 65 is 01:05.
    static std::string timeOf(int time);

private:
    void onCreate() override { skulls.clear(); }
    void onFirstFrame() override;
    Routine blink();

    RoutineSlot blinking;
};

/// The tutorial's second page: any touch closes the tutorial.
class BHAS_Tutorial_2 : public Component {
public:
    Ref<Object> tutorialPanel;

private:
    void onFrame() override;
};

/// Pulses the play button for as long as it shows.
class BHAS_TapToPlay : public Component {
public:
    static constexpr float kLarge = 1.1f;
    static constexpr float kSmall = 0.9f;

private:
    void onFirstFrame() override { run(pulse()); }
    Routine pulse();
};

}  // namespace funfair::BHAS
