/*
 * Feeds raw finger and key events in and reads back, after whole frames, what a game would see.
 * Events queue up between frames and may be spread over several, which is why many cases step two
 * frames before they look. Captures and the on-screen stick then show where the game's view parts
 * from the raw one.
 */
#include "engine/input/input.h"

#include "support/near.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using Fingers = WorldTest;

TEST_F(Fingers, AQuickFlickIsSpreadOverFramesSoThatNoneOfItIsMissed) {
    input_feed::press(0, {100, 100});
    input_feed::move(0, {130, 100});
    input_feed::release(0);
    // Press, move and release arrived together, yet this frame shows only the press, at its own
    // place. The next shows the move and the release, 30 pixels reading as 3 on the mouse axis,
    // and the one after shows no finger.
    runFrames();
    EXPECT_TRUE(Input::wasPressed() && Input::isHeld());
    EXPECT_EQ(Input::position(), Vec2(100, 100));
    runFrames();
    EXPECT_TRUE(Input::wasReleased() && !Input::isHeld());
    EXPECT_FLOAT_EQ(Input::mouseAxis().x, 3);
    runFrames();
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_FALSE(Input::wasReleased());
}

TEST_F(Fingers, APointFarOffTheScreenIsBroughtNearerAndOneThatIsNoNumberIsIgnored) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    input_feed::press(0, {1e30f, -kEndless});
    runFrames();
    const Vec2 far = Input::position();
    EXPECT_TRUE(std::abs(far.x) <= 1e6f && std::abs(far.y) <= 1e6f && far.x > 0 && far.y < 0) << far.x << " " << far.y;
    input_feed::move(0, {NAN, 5});
    // Finite, but so large that the square of its length would overflow a float. It must be
    // brought within bounds as well, so that the distance from the last position stays finite.
    input_feed::move(0, {-3e38f, 3e38f});
    runFrames(2);
    const Vec2 delta = Input::position() - far;
    EXPECT_TRUE(std::isfinite(glm::length(delta)) && delta.x < 0 && delta.y > 0);
}

TEST_F(Fingers, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {false, true}) {
        Input::setMultiTouch(multiTouch);
        input_feed::press(0, {1, 1});
        input_feed::press(1, {2, 2});
        runFrames();
        EXPECT_EQ(Input::touches().size(), multiTouch ? 2u : 1u);
        input_feed::releaseAll();
        // One frame shows the release and the next is free of fingers, so the second round starts
        // clean.
        runFrames(2);
    }
}

TEST_F(Fingers, ACaptureLiftsHeldFingersAndTheyStayHiddenAfterIt) {
    input_feed::press(0, {1, 1});
    runFrames();
    {
        const InputCapture capture;
        runFrames();
        EXPECT_TRUE(Input::wasReleased());
    }
    runFrames();
    EXPECT_FALSE(Input::isHeld());
    // The finger is still down, as the raw list shows, but the game was told of its release and
    // must not see it held again without a new press.
    EXPECT_EQ(Input::rawTouches().size(), 1u);
}

TEST_F(Fingers, KeysWorkTheStickThatIsShowingAndStayHiddenFromGames) {
    Object& stick = Object::create("stick");
    Input::offerStick(&stick, [] { return StickArea{{500, 300}, 100}; });
    input_feed::press(0, {900, 900});
    input_feed::key("a", true);
    runFrames(2);
    ASSERT_EQ(Input::touches().size(), 2u);
    // The key acts as a second finger at the stick's left edge: the centre's 500 less the radius
    // of 100. Since the stick has used the key, isKeyHeld() denies it.
    EXPECT_EQ(Input::touches()[1].position, Vec2(400, 300));
    EXPECT_FALSE(Input::isKeyHeld("a"));
    stick.destroy();
    runFrames(3);
    EXPECT_EQ(Input::touches().size(), 1u);
}

}  // namespace
}  // namespace engine
