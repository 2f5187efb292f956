/*
 * Feeds simulated fingers, keys and text into the UI, then checks what controls hear and what
 * polled input still reports. Recorder writes a word per pointer event into one string, and take()
 * empties it, so an expectation covers just the events since the last take. press, move and
 * release run frames after feeding their event; direct calls to input_feed need a runFrames of
 * their own. Coordinates grow up and right from the bottom left corner, and middle is (540, 960).
 */
#include "engine/render/camera.h"
#include "screen_fixture.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

struct Recorder : Component, PointerHandler {
    std::string heard;

    std::string take() { return std::exchange(heard, {}); }
    void onPointerDown(const Pointer&) override { heard += "down "; }
    void onPointerUp(const Pointer&) override { heard += "up "; }
    void onPointerClick(const Pointer&) override { heard += "click "; }
    void onPointerEnter(const Pointer&) override { heard += "enter "; }
    void onPointerExit(const Pointer&) override { heard += "exit "; }
};

struct SharingRecorder : Recorder {
    bool sharesTouches() const override { return true; }
};

class PointerTest : public ScreenTest {
protected:
    // The default place is a square of 200 around the parent's centre. On the full screen it spans
    // x 440 to 640 and y 860 to 1060, so middle hits it.
    Recorder& recorder(Parent parent, std::string name, const Place& place = centre({}, {200, 200})) {
        return box(parent, std::move(name), place).object().add<Recorder>();
    }

    /// Twenty items of 200 in a window of 1000.
    ScrollView& list() {
        // The window spans y 460 to 1460. Content of 4000 leaves 3000 to scroll, and position()
        // goes from 0 with item 0 at the top to 1 with item 19 at the bottom.
        auto& view = scrollView(screen, "List", centre({}, {600, 1000}));
        for (int i = 0; i < 20; ++i)
            label(recorder(view.content, fmt::format("item{}", i), sized({600, 200})), std::to_string(i));
        runFrames();
        return view;
    }
};

TEST_F(PointerTest, ClicksOnlyWhereTheFingerCameDownAndLifted) {
    auto& pad = recorder(screen, "Pad");
    move(middle);
    EXPECT_EQ(pad.take(), "");

    press(middle);
    // No frame runs between off and on, so the press survives and the release still clicks.
    pad.object().setActive(false);
    pad.object().setActive(true);
    release();
    EXPECT_EQ(pad.take(), "enter down up click exit ");

    press(middle);
    // The control that took the down still gets the up after the finger has left, but no click.
    move({0, 0});
    release();
    EXPECT_EQ(pad.take(), "enter down exit up ");

    pad.object().setActive(false);
    press(middle);
    // The pad appears under a finger that is already down. It hears enter, but without a down it
    // gets neither up nor click.
    pad.object().setActive(true);
    runFrames();
    release();
    EXPECT_EQ(pad.take(), "enter exit ");

    press(middle);
    pad.object().destroy();
    runFrames();
    release();
}

TEST_F(PointerTest, AButtonClicksOnlyForAFingerThatCameDownWhileItTookTaps) {
    auto& press_me = button(screen, "Button", centre({}, {200, 200}));
    int clicks = 0;
    std::string held;
    press_me.onClick.add(&press_me, [&] { ++clicks; });
    press_me.onHeld.add(&press_me, [&](bool isDown) { held += isDown ? "down " : "up "; });

    // A panel's button that came up under a finger already on its way down, as a game ended.
    press_me.interactable = false;
    press(middle);
    press_me.interactable = true;
    release();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(held, "");

    tap(middle);
    EXPECT_EQ(clicks, 1);

    // A second finger that came down meanwhile neither lifts the first nor clicks for it.
    press(middle);
    // Finger 0 already holds the button, and its press outlives this switch. Finger 1 lands while
    // the button is off, so its release neither clicks nor ends the hold.
    press_me.interactable = false;
    press(middle, 1);
    press_me.interactable = true;
    release(1);
    EXPECT_TRUE(press_me.isHeld());
    release();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(held, "down up down up ");
}

TEST_F(PointerTest, TheFrontControlTakesTheTouchUnlessItsGroupSaysOtherwise) {
    auto& front = recorder(canvas(root, "Popups", {.order = 1}), "Front");
    auto& back = recorder(canvas(root, "Later"), "Back");
    label(front, "takes nothing", centre({}, {900, 900}));
    EXPECT_THAT(namesAt(middle), ElementsAre("Front", "Back"));
    // The point (840, 1260) is inside the label but outside both pads, so text alone does not
    // catch a touch.
    EXPECT_FALSE(isOver(middle + 300.0f));

    auto& group = front.object().add<Group>();
    // A group that is not interactable still stops the tap, so Back hears nothing. Clearing
    // takesTouches is what lets it through.
    group.interactable = false;
    tap(middle);
    EXPECT_EQ(front.take() + back.take(), "");
    group.takesTouches = false;
    tap(middle);
    EXPECT_EQ(back.take(), "enter down up click exit ");
}

TEST_F(PointerTest, ACanvasThatTakesAllInputEndsHeldPressesAndHidesFingers) {
    auto& pad = recorder(canvas(root, "High", {.order = 99}), "Pad");
    press(middle);
    auto& cover = canvas(root, "Cover", {.takesAllInput = true});
    auto& close = recorder(cover, "Close", topRight({-50, -50}, {100, 100}));
    // The cover arrives during a press. This frame ends the press with up and exit but no click,
    // despite the pad's order of 99.
    runFrames();
    EXPECT_EQ(pad.take(), "enter down up exit ");
    release();

    press({1030, 1870});
    EXPECT_FALSE(Input::isHeld());
    release();
    EXPECT_EQ(close.take(), "enter down up click exit ");
    EXPECT_FALSE(reach("Pad"));

    cover.object().setActive(false);
    press({100, 100});
    EXPECT_TRUE(Input::isHeld());
    release();
    press(middle);
    EXPECT_EQ(pad.take(), "enter down ");
}

TEST_F(PointerTest, ADragTakesTheFingerFromAnItemAndTheListGlidesAndSpringsBack) {
    auto& view = list();
    auto& item = *view.content->object().child(2).get<Recorder>();
    press(middle);
    move(middle + Vec2(0, 5));
    release();
    EXPECT_EQ(item.take(), "enter down up click exit ");

    press(middle);
    // The drag adds up to 300 of the 3000 that can scroll, hence 0.1. The list takes the finger
    // over, so the item gets its up without a click.
    for (int i = 1; i <= 10; ++i) move(middle + Vec2(0, 30 * i));
    EXPECT_FLOAT_EQ(view.position(), 0.1f);
    release();
    EXPECT_EQ(item.take(), "enter down up exit ");
    runSeconds(4);
    EXPECT_GT(view.position(), 0.2f);

    input_feed::scroll(100);
    runFrames();
    EXPECT_EQ(view.position(), 0);
    press(middle);
    move(middle - Vec2(0, 400));
    EXPECT_LT(view.position(), 0);
    release();
    runSeconds(1.5);
    EXPECT_NEAR(view.position(), 0, 1e-5);
}

TEST_F(PointerTest, InspectionKnowsWhatIsClippedCoveredOrScrolledAway) {
    auto& view = list();
    EXPECT_THAT(visibleTexts(), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_FALSE(isOver({540, 300}));
    // reach scrolls the list when it has to. At the far end item 19 spans y 460 to 660, so its
    // centre is at 560.
    const auto last = reach("item19");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->label, "19");
    EXPECT_THAT(last->point, IsAt(540, 560));

    // The cover takes x 0 to 648. Item 19 runs from 240 to 840, so reach has to pick a point in
    // the strip left free.
    Box& cover = box(screen, "Cover", region({0, 0}, {0.6f, 1}));
    cover.blocksTouches = true;
    EXPECT_GT(reach("item19")->point.x, 648);
    EXPECT_EQ(reachableControls().size(), 6u);

    cover.setPlace(fill());
    EXPECT_FALSE(reach("item0"));
    EXPECT_FLOAT_EQ(view.position(), 1);
    EXPECT_TRUE(reachableControls().empty());
}

TEST_F(PointerTest, AListKnowsWhichOfItsItemsShowWhole) {
    auto& view = list();
    const auto item = [&](int index) -> const Box& { return *view.content->object().child(index).get<Box>(); };
    // A window of 1000 shows items 0 to 4 whole.
    EXPECT_TRUE(view.shows(item(0)));
    EXPECT_TRUE(view.shows(item(4)));
    EXPECT_FALSE(view.shows(item(5)));
    EXPECT_FALSE(view.shows(item(19)));
    // shows() answers from the new scroll at once; no frame has to run in between.
    view.scrollBy(100);
    EXPECT_FALSE(view.shows(item(0))) << "half of it scrolled away";
    view.reveal(item(19));
    EXPECT_TRUE(view.shows(item(19)));
    EXPECT_FALSE(view.shows(item(4)));
}

TEST_F(PointerTest, TheArrowKeysWorkAStickThatIsNotCovered) {
    auto& area = touchArea(screen, "Stick");
    Box& ring = box(area, "Ring", bottomLeft({300, 300}, {200, 200}));
    offerStickToKeys(area.box(), ring);
    Vec2 pushed;
    area.dragged.add(&area, [&](const Pointer& pointer) { pushed = pointer.position; });
    Box& cover = box(screen, "Cover");
    cover.blocksTouches = true;
    input_feed::key("right", true);
    runFrames(3);
    EXPECT_FALSE(Input::isHeld());

    cover.object().setActive(false);
    runFrames(3);
    // The keys act as a finger that starts at the ring's centre, (300, 300), and is pushed 100 to
    // the right.
    EXPECT_THAT(pushed, IsAt(400, 300));

    // A floating stick hides its ring between touches; the keys still come down where it rests.
    input_feed::key("right", false);
    ring.object().setActive(false);
    runFrames(3);
    input_feed::key("right", true);
    runFrames(3);
    EXPECT_THAT(pushed, IsAt(400, 300));
}

TEST_F(PointerTest, AWorldCanvasIsTouchedThroughItsCamera) {
    auto& sign = worldCanvas(Object::create("Post"), "Sign", {.at = {2, 1, 10}, .turn = {0, 30, 0}}, {100, 100});
    sign.camera = Object::create("Eye").add<Camera>();
    auto& pad = recorder(sign, "Pad", fill());
    // The sign stands off to the side, so the middle of the screen misses it. The tap is aimed
    // through the canvas's own camera.
    EXPECT_FALSE(isOver(middle));
    tap(sign.camera->worldToScreen({2, 1, 10}));
    EXPECT_EQ(pad.take(), "enter down up click exit ");
}

TEST_F(PointerTest, SlidersAndTextInputsReportChanges) {
    auto& level = box(screen, "Level", centre({}, {400, 100})).object().add<Slider>();
    level.max = 100;
    std::vector<int> values;
    level.onChange.add(&level, [&](float value) { values.push_back(maths::roundHalfAway(value)); });
    // The track spans x 340 to 740, so x 440 is a quarter of it: 25. Past the end the value stays
    // at 100, and the second move out there reports no change.
    press(middle - Vec2(100, 0));
    move({1080, 0});
    move({1070, 0});
    release();
    EXPECT_THAT(values, ElementsAre(25, 100));

    auto& name = box(screen, "Name", centre({}, {400, 100})).object().add<TextInput>();
    name.maxLength = 3;
    std::vector<std::string> ended;
    name.onEndEdit.add(&name, [&](const std::string& text) { ended.push_back(text); });
    input_feed::type("lost");
    tap(middle);
    // The backspace removes é. What stays is three characters in seven bytes, so maxLength counts
    // characters and x is dropped. The line break ends the edit, and the text after it is ignored.
    input_feed::type("aé\bö🪙x\nlost");
    runFrames();
    tap(middle);
    tap({0, 0});
    EXPECT_THAT(ended, ElementsAre("aö🪙", "aö🪙"));
}

TEST_F(PointerTest, ASlidersKnobIsGrabbedWhereverItStandsAndMovesFromThere) {
    // Under the slider, something else that takes drags: a press meant for the knob must not reach it.
    auto& under = recorder(screen, "Under", centre({}, {1080, 400}));
    auto& level = box(screen, "Level", centre({}, {400, 100})).object().add<Slider>();
    level.max = 100;
    level.knob = &box(level, "Knob", left({}, {80, 80}));
    level.knob->blocksTouches = true;
    runFrames();
    const float knobAtZero = middle.x - 200;

    struct Case {
        float value;
        float pressedOffKnob;
        float movedBy;
        float expected;
    };
    // Out past the track's start, on the knob's far half, and near its edge at either end.
    for (const Case& test :
         {Case{0, -35, 100, 25}, Case{0, 30, 40, 10}, Case{100, 35, -100, 75}, Case{60, -20, 0, 60}}) {
        level.setValue(test.value);
        runFrames();
        // A track of 400 for a range of 100 makes 4 across per unit. Value 60 puts the knob at 340
        // + 240 = 580 and the press at 560, where the bare track would give 55.
        const Vec2 at(knobAtZero + test.value * 4 + test.pressedOffKnob, middle.y);
        press(at);
        EXPECT_EQ(level.value(), test.value) << "a press on the knob does not move it";
        // The value shifts by the movement over 4, as in 100 - 100 / 4 = 75.
        move(at + Vec2(test.movedBy, 0));
        release();
        EXPECT_NEAR(level.value(), test.expected, 0.01f) << test.value << " pressed at " << test.pressedOffKnob;
    }
    EXPECT_EQ(under.take(), "");

    // A tap on the track away from the knob still takes the value under it.
    level.setValue(0);
    tap({knobAtZero + 300, middle.y});
    EXPECT_NEAR(level.value(), 75, 0.01f);
}

TEST_F(PointerTest, AFingerOnAControlIsTheInterfacesAloneUnlessTheControlSharesIt) {
    auto& button = recorder(screen, "Button", centre({}, {200, 200}));
    auto& stick = box(screen, "Stick", bottomLeft({0, 0}, {300, 300})).object().add<SharingRecorder>();
    const Vec2 onStick(150, 150);
    const Vec2 onWorld(540, 1500);

    // What polled input shows in the frame the finger comes down and in the one it lifts.
    const auto seen = [&](Vec2 point) {
        input_feed::press(0, point);
        runFrames();
        std::string heard = fmt::format("{} {} {}", Input::touches().size(), Input::wasPressed(), Input::wasTouched());
        input_feed::release(0);
        runFrames();
        return heard + fmt::format(" {}", Input::wasReleased());
    };
    // On a control that does not share, wasTouched is the one answer that still gives the finger
    // away.
    EXPECT_EQ(seen(middle), "0 false true false");
    EXPECT_EQ(button.take(), "enter down up click exit ");
    EXPECT_EQ(seen(onStick), "1 true true true");
    EXPECT_EQ(stick.take(), "enter down up click exit ");
    EXPECT_EQ(seen(onWorld), "1 true true true");

    // A second finger on the world is seen while the first holds the button, and the button's stays hidden.
    press(middle);
    press(onWorld, 1);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches().front().finger, 1);
    move(middle + Vec2(5, 0));
    EXPECT_EQ(Input::touches().size(), 1u);
    release(1);
    release();
    EXPECT_FALSE(Input::isHeld());
}
}  // namespace
}  // namespace engine::ui
