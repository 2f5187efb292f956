/*
 * Works the on-screen sticks, pad and button with fed touches and keys, and reads back directions,
 * offsets and what shows. A test adds its control to the fixture's one canvas, then presses, moves
 * and releases; each of those steps reports to the input feed and runs frames before it returns,
 * so a control sees the touches one by one. Fingers are told apart by number, with 0 as the
 * default, so a second finger must be named in each of its steps.
 */
#include "shell/content/controls.h"

#include "engine/ui/tree.h"
#include "shell/level/level_life.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

/// The ring is 300 across, and rests at (540, 420).
const Vec2 kRing(540, 420);
// A finger this far from the middle of the ring gives a full deflection of 1.
constexpr float kRadius = 150;

class Controls : public WorldTest {
protected:
    template <class Stick>
    Stick& add(const shell::StickOptions& options = {}) {
        Stick& stick = shell::joystick<Stick>(canvas, options);
        // The stick gets a frame before a test touches it. Tests that need it hidden before its
        // first frame make it without this helper.
        runFrames();
        return stick;
    }

    void press(Vec2 at, int finger = 0) {
        feed([&] { input_feed::press(finger, at); });
    }
    void move(Vec2 to, int finger = 0) {
        feed([&] { input_feed::move(finger, to); });
    }
    void release(int finger = 0) {
        feed([&] { input_feed::release(finger); });
    }
    void feed(const std::function<void()>& report) {
        report();
        // Without a frame after each report, a press and the move that follows would reach the
        // controls together.
        runFrames();
    }

    ui::Canvas& canvas = ui::canvas(World::current().root(), "Hud");
};

// Compares points on the screen or directions, with a little room for rounding.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.001f;
}

TEST_F(Controls, AStickHasADeadZoneAndAFullDeflection) {
    auto& stick = add<FixedJoystick>();
    stick.deadZone = 0.2f;
    stick.handleRange = 0.5f;
    // A tenth of the radius is within the dead zone of 0.2, so it counts as nothing. Past the zone
    // the deflection is not rescaled: half the radius gives 0.5.
    press(kRing + Vec2(0.1f * kRadius, 0));
    EXPECT_THAT(stick.direction(), IsAt(0, 0));
    move(kRing + Vec2(0.5f * kRadius, 0));
    EXPECT_THAT(stick.direction(), IsAt(0.5f, 0));
    // Beyond the ring the direction is held at length 1, and the knob goes no further than its
    // range allows: 0.5 of 150 is 75.
    move(kRing + Vec2(0, -1.6f * kRadius));
    EXPECT_THAT(stick.direction(), IsAt(0, -1));
    EXPECT_THAT(stick.knob->anchoredPosition(), IsAt(0, -75));
    release();
    EXPECT_THAT(stick.direction(), IsAt(0, 0));
}

TEST_F(Controls, ASnappedStickHasEightDirections) {
    auto& stick = add<FixedJoystick>();
    stick.snapX = stick.snapY = true;
    press(kRing);
    const std::pair<float, Vec2> cases[] = {{45, {1, 1}}, {80, {1, 0}}, {10, {0, 1}}, {-135, {-1, -1}}, {170, {0, -1}}};
    for (const auto& [degrees, expected] : cases) {
        // Angles are measured clockwise from straight up. At 80 the finger is at about (0.98,
        // 0.17) of its distance, which snaps to (1, 0).
        move(kRing + 100.0f * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))));
        EXPECT_EQ(stick.direction(), expected) << degrees;
    }
    // With one axis left, the 100 upwards is ignored, and the 5 to the left is enough to snap to
    // -1.
    stick.axisOptions = AxisOptions::Horizontal;
    move(kRing + Vec2(-5, 100));
    EXPECT_THAT(stick.direction(), IsAt(-1, 0));
}

TEST_F(Controls, ADynamicRingAppearsUnderTheFingerAndIsDraggedAlong) {
    auto& stick = add<tells_if_held::CloneJoystick>();
    EXPECT_FALSE(stick.background->object().isActive());
    press({300, 900});
    move({300 + 1.5f * kRadius, 900});
    EXPECT_TRUE(stick.isPointerDown);
    // The finger went 225 to the right and the ring reaches 150, so the ring is pulled along by
    // the other 75, from 300 to 375.
    EXPECT_THAT(stick.background->toScreen(), IsAt(375, 900));
    EXPECT_THAT(stick.direction(), IsAt(1, 0));
    release();
    EXPECT_FALSE(stick.isPointerDown || stick.background->object().isActive());
}

TEST_F(Controls, AStickThatFirstAppearsUnderAFingerAlreadyDownShowsItsRingThere) {
    auto& stick = shell::joystick<FloatingJoystick>(canvas);
    stick.object().setActive(false);
    runFrames();
    press({300, 900});
    stick.object().setActive(true);
    runFrames();
    // Measured from the press at 300, which was made before the stick showed: 75 of 150 is 0.5.
    move({300 + 0.5f * kRadius, 900});
    EXPECT_TRUE(stick.background->object().isActive());
    EXPECT_THAT(stick.background->toScreen(), IsAt(300, 900));
    EXPECT_THAT(stick.direction(), IsAt(0.5f, 0));
    EXPECT_THAT(stick.knob->anchoredPosition(), IsAt(75, 0));
}

TEST_F(Controls, AStickThatAppearsUnderAFingerAlreadyDraggedStartsFromWhereItCameDown) {
    auto& stick = shell::joystick<FloatingJoystick>(canvas);
    stick.object().setActive(false);
    runFrames();
    press({300, 900});
    move({300 + 0.5f * kRadius, 900});
    stick.object().setActive(true);
    runFrames();
    // Counted from where the finger came down, this is 0.6. Counted from where it was when the
    // stick appeared, it would be only 0.1.
    move({300 + 0.6f * kRadius, 900});
    EXPECT_THAT(stick.background->toScreen(), IsAt(300, 900));
    EXPECT_THAT(stick.direction(), IsAt(0.6f, 0)) << "the drag made before it appeared steers";
}

TEST_F(Controls, AFingerThatSlidOntoAStickLetsGoWhenItLifts) {
    auto& stick = add<FixedJoystick>({.area = ui::region({0, 0}, {1, 0.3f})});
    // Above the stick's area, which takes up the lowest three tenths of the canvas, so the press
    // itself is not the stick's.
    press({540, 1200});
    move(kRing + Vec2(0, 75));
    EXPECT_THAT(stick.direction(), IsAt(0, 0.5f));
    release();
    EXPECT_THAT(stick.direction(), IsAt(0, 0));

    press(kRing + Vec2(75, 0));
    press({540, 1200}, 1);
    move(kRing, 1);
    release(1);
    EXPECT_THAT(stick.direction(), IsAt(0.5f, 0)) << "a stray finger leaves a held stick alone";

    release();
    press({540, 1200});
    move(kRing + Vec2(0, 75));
    stick.object().setActive(false);
    release();
    EXPECT_THAT(stick.direction(), IsAt(0, 0)) << "even if the stick was hidden meanwhile";
}

TEST_F(Controls, APollingStickFollowsTheFingerAnywhere) {
    auto& stick = add<FixedJoystick>({.area = ui::region({0, 0}, {1, 0.3f})});
    // The stick now looks for the finger itself and does not wait for a touch on its area. A press
    // straight above the ring, far outside that area, steers fully upwards.
    stick.isCheckUpdate = true;
    press({540, 1500});
    runFrames(2);
    EXPECT_THAT(stick.direction(), IsAt(0, 1));
    release();
    runFrames(2);
    EXPECT_THAT(stick.direction(), IsAt(0, 0));
}

TEST_F(Controls, TheArrowKeysWorkAStick) {
    auto& stick = add<FloatingJoystick>();
    input_feed::key("left", true);
    runFrames(10);
    EXPECT_THAT(stick.direction(), IsAt(-1, 0));
}

// A ring that shows only while the stick is held would leave a newcomer no sign that there is a stick: a faint one
// stands where it rests meanwhile, and stays there wherever the finger took the ring.
TEST_F(Controls, AStickWhoseRingHidesAtRestShowsAFaintOneWhereItRests) {
    const auto markShows = [](const Joystick& stick) { return stick.restMark->object().isActiveInTree(); };
    auto& floating = add<FloatingJoystick>();
    EXPECT_TRUE(markShows(floating));
    EXPECT_THAT(floating.restMark->toScreen(), IsAt(kRing.x, kRing.y));
    press({300, 900});
    EXPECT_FALSE(markShows(floating)) << "the ring itself shows under the finger";
    release();
    EXPECT_TRUE(markShows(floating)) << "a tap that did not steer taught nothing";
    EXPECT_THAT(floating.restMark->toScreen(), IsAt(kRing.x, kRing.y));
    press({300, 900});
    move(Vec2(300, 900) + Vec2(kRadius, 0));
    release();
    EXPECT_FALSE(markShows(floating)) << "once worked, the player knows where it is";
    floating.object().destroy();

    auto& fixed = add<FixedJoystick>();
    EXPECT_FALSE(markShows(fixed)) << "a ring that always shows needs none";
    fixed.object().destroy();

    auto& shown = add<shown_until_start::ShownJoystick>();
    EXPECT_FALSE(markShows(shown)) << "its ring shows until the game starts";
    shown.onStart();
    runFrames();
    EXPECT_TRUE(markShows(shown));
}

// Between the end of a level and the panel that tells it, a stick that still showed and steered would say that play
// goes on. It comes back when the level is played on.
TEST_F(Controls, OnceTheLevelIsWonOrLostTheStickHidesAndTakesNoTouches) {
    auto& life = world.root().addChild("Hub").add<LevelLife>();
    auto& stick = add<DynamicJoystick>({.area = ui::region({0, 0}, {1, 0.5f})});
    // The alpha alone would not tell, since a stick at full alpha may have both its ring and its
    // mark inactive.
    const auto isSeen = [&] {
        const auto group = stick.object().get<ui::Group>();
        return group->alpha > 0 &&
               (stick.background->object().isActiveInTree() || stick.restMark->object().isActiveInTree());
    };
    life.start();
    press(kRing);
    move(kRing + Vec2(kRadius, 0));
    ASSERT_THAT(stick.direction(), IsAt(1, 0));

    life.decide();
    runFrames();
    EXPECT_THAT(stick.direction(), IsAt(0, 0)) << "it lets go of the finger that held it";
    // The finger has been down since before the end, and moving it must not take hold of the stick
    // again.
    move(kRing + Vec2(0, kRadius));
    EXPECT_THAT(stick.direction(), IsAt(0, 0));
    EXPECT_FALSE(isSeen());
    release();
    EXPECT_FALSE(ui::isOver(kRing)) << "a touch passes through to what lies below";
    input_feed::key("left", true);
    runFrames(10);
    // The key goes up again so that it cannot be what steers in the checks that follow.
    input_feed::key("left", false);
    runFrames();
    EXPECT_THAT(stick.direction(), IsAt(0, 0)) << "nor do the keys work it";
    stick.isCheckUpdate = true;
    press(kRing + Vec2(kRadius, 0));
    runFrames(2);
    EXPECT_THAT(stick.direction(), IsAt(0, 0)) << "nor does a finger anywhere";
    release();
    // Back to plain touches, so that the last press tests the stick as it was at the start.
    stick.isCheckUpdate = false;

    // Follows the whole course of an ending, decided and then reported, before the level is played
    // on.
    life.report();
    life.revive();
    runFrames();
    // Its mark stays away: the player worked it before the level was decided.
    EXPECT_GT(stick.object().get<ui::Group>()->alpha, 0) << "it is back in play";
    press(kRing);
    move(kRing + Vec2(0, -kRadius));
    EXPECT_THAT(stick.direction(), IsAt(0, -1));
}

TEST_F(Controls, APadAndAButtonFollowTheirOwnFingers) {
    auto& pad = shell::touchPad(canvas);
    auto& button = shell::touchButton(canvas, "grab", "✋", ui::bottomLeft({900, 300}));
    // Finger 0 holds the button throughout while finger 1 works the pad.
    press({900, 300});
    press({300, 900}, 1);
    move({330, 860}, 1);
    // From (300, 900) to (330, 860) is (30, -40), which is 50 long, so the direction is (0.6,
    // -0.8).
    EXPECT_THAT(pad.delta, IsAt(30, -40));
    EXPECT_THAT(pad.direction, IsAt(0.6f, -0.8f));
    EXPECT_TRUE(button.getButtonDown());
    // The press is handed out once: the call above used it up, though the button is still held.
    EXPECT_FALSE(button.getButtonDown());
    EXPECT_TRUE(button.getButton());

    release();
    EXPECT_FALSE(button.getButton());
    EXPECT_TRUE(pad.isDragging);
    // The frame of the release brought no move of the pad's finger, so its delta is back to 0
    // while the drag goes on.
    EXPECT_THAT(pad.delta, IsAt(0, 0));
}

/// Reads a pad in its own frame step, as a game's look does.
class PadReader : public Component {
public:
    Ref<TouchPad> pad;
    std::vector<float> seen;

private:
    void onFrame() override {
        // Frames before a pad is set are not recorded, so the list starts with the first frame
        // after it is given.
        if (pad) seen.push_back(pad->delta.x);
    }
};

// Whatever reads the pad in its frame step sees the finger's move of that frame, even a reader whose step comes before
// the pad's: read a frame behind, the view a drag turns was drawn a frame behind the finger.
TEST_F(Controls, APadGivesEachMoveInTheFrameItIsMade) {
    for (const bool countsEveryMove : {false, true}) {
        auto& reader = Object::create("Reader").add<PadReader>();
        // This frame lets the reader in before the pad exists, so that its step comes first. In
        // the other order, a pad a frame behind could go unnoticed.
        runFrames();
        auto& pad = shell::touchPad(canvas);
        pad.countsEveryMove = countsEveryMove;
        reader.pad = pad;
        runFrames();
        press({300, 500});
        for (const float x : {320, 360, 370, 420}) move({x, 500});
        release();
        // One entry for each of seven frames: the one after the pad was given, the press, four
        // moves and the release. The moves are the differences of the x values, 320 - 300 = 20 and
        // so on.
        EXPECT_THAT(reader.seen, testing::ElementsAre(0, 0, 20, 40, 10, 50, 0))
            << "counts every move " << countsEveryMove;
        reader.object().destroy();
        pad.object().destroy();
        runFrames();
    }
}

}  // namespace
}  // namespace funfair
