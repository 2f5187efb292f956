#pragma once

#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_pad.h"

namespace funfair::babyhide {

/// The play button, the countdown, a mark for each runner, the controls and the tutorial's two pages.
class Screens : public Component {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    /// From here down the time blinks red.
    static constexpr int kHurrySeconds = 5;

    /// Its being shown switches on the baby's input.
    Ref<Object> stickHolder;
    /// The mark in the middle of the view, shown during play.
    Ref<Object> aimDot;
    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    /// One a runner, showing its face: the caught ones first, red and ticked, in the order of their catch, then the
    /// free ones.
    std::vector<Ref<ui::Image>> skulls;
    /// Each look's face, by the runners' `variant`.
    std::vector<Sprite> faces;
    Template skullTemplate;
    Ref<Object> skullRow;
    Ref<ui::Button> playButton;
    Ref<ui::Button> tutorialNextButton;
    Ref<Object> tutorialPanel;
    Ref<Object> tutorialSecondPage;
    /// The second page's faces of the toys to catch, one a slot; those past the level's toys are hidden.
    std::vector<Ref<ui::Image>> tutorialFaces;
    Ref<ui::Label> timeText;
    /// A line of help for a player who has seen the tutorial before; it goes at their first touch.
    Ref<Object> hint;
    /// What a frozen toy's fright mark comes down beneath rather than stand under: the clock, the counter and the way
    /// home at the top of the screen.
    std::vector<Ref<ui::Box>> keptClearOfMarks;
    /// Says, for a moment after each catch, how many toys are still to find.
    Ref<ui::Label> catchLine;
    static constexpr float kCatchLineSeconds = 1.4f;
    static constexpr float kCatchLineFadeSeconds = 0.15f;
    /// The view, to tell whether a toy caught is in it.
    Ref<Camera> eye;
    /// A toy caught out of the view, beside or behind, is shown for a moment at the screen's edge on its side: its
    /// face with the counter's tick and a word, so that the player sees which was caught and on which side, as the
    /// counter ticks it. It tells a catch done, not a way: it has no point, and it goes once the view turns. One caught
    /// in view shows its own catch.
    Ref<ui::Box> caughtAside;
    Ref<ui::Image> caughtAsideFace;
    static constexpr float kCaughtAsideSeconds = 0.9f;
    /// What the mark keeps clear of, sliding up or down its edge, in virtual pixels: the clock, the counter, the stick
    /// and the signs, as they stand.
    std::function<std::vector<Rect>()> caughtAsideKeepsClearOf;

    /// Tells a catch of a toy of this look, standing with its feet at `place`, that the view does not show.
    void tellCaughtAside(Vec3 place, int look);

    void onPlay();
    /// At the first play ever.
    void showTutorial();
    void nextTutorialPage();
    void resetSkulls();
    /// Before a runner's catch is counted: the first skulls turn red, one more for each catch, and the one that turns
    /// shows the face of the look caught.
    void updateSkulls(int caughtLook = -1);
    void updateTime(int time);
    bool isTutorialOpen() const { return tutorialPanel && tutorialPanel->isActiveInTree(); }
    /// In the last seconds, whether the digits are in the half of the second that blinks: they turn light rather than
    /// go, so that the time always reads.
    bool isTimeBlinkedOff() const { return isTimeBlinkedOff_; }

    /// As the clock shows it: 65 is 01:05.
    static std::string timeOf(int time);

private:
    void onCreate() override { skulls.clear(); }
    /// The tutorial's faces: those of the level's toys, the same as the counter's.
    void showTutorialFaces();
    void onFirstFrame() override;
    void onLateFrame() override;
    /// The counter's faces: each toy's in a place of its own, in the map's order, save that the first ones are ticked
    /// as they are caught, so that a toy caught trades places with the one in the first place not yet ticked. The rest
    /// keep their places, where all of them used to move along at each catch.
    void showFaces();
    Routine blink();
    Routine sayCaught(int caught, int left);
    Routine showCaughtAside();

    RoutineSlot blinking_;
    RoutineSlot sayingCaught_;
    RoutineSlot showingCaughtAside_;
    /// The look shown in each place of the counter.
    std::vector<int> slotLooks_;
    /// Whether a toy has been caught since the counter was filled: till then, the looks are taken afresh each frame.
    bool isAnyCaught_ = false;
    bool isTimeBlinkedOff_ = false;
};

/// The tutorial's second page: any touch closes the tutorial.
class TutorialSecondPage : public Component {
public:
    Ref<Object> tutorialPanel;

private:
    void onFrame() override;
};

/// Pulses the play button for as long as it shows.
class PlayButtonPulse : public Component {
public:
    static constexpr float kLarge = 1.1f;
    static constexpr float kSmall = 0.9f;

private:
    void onFirstFrame() override { run(pulse()); }
    Routine pulse();
};

}  // namespace funfair::babyhide
