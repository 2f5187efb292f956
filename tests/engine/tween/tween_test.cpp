/*
 * Runs tweens on a real object, frame by frame, and checks where it stands and which callbacks
 * fired in which frame. The world advances 60 frames for each second that a test runs, so times in
 * seconds can be read as frame numbers in the notes. The tests cover start and end times, tweens
 * that compete for one property, loops, turns, paths, shakes, clocks and teardown. The fixture's
 * object is what moves, while its separate owner component receives the callbacks, so either can
 * be destroyed without the other.
 */
#include "engine/core/time.h"
#include "engine/tween/alternate.h"
#include "engine/tween/motion.h"
#include "support/near.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tweens : WorldTest {
    // The callback belongs to the owner, so notes stop once the owner is destroyed. A note reads
    // like done@90: the word and the frame in which it fired.
    Callback<> note(const char* word) {
        return {&owner, [this, word] { notes.push_back(fmt::format("{}@{}", word, Time::frameCount())); }};
    }

    Object& object = Object::create("object");
    Component& owner = Object::create("owner").add<Component>();
    std::vector<std::string> notes;
};

TEST_F(Tweens, ReadTheirStartWhenTheDelayEndsAndGoOnWhileInactive) {
    tween::moveX(object, 10, 1).delay(0.5f).onStart(note("start")).onComplete(note("done")).onKill(note("kill"));
    object.setPosition({2, 7, 0});
    object.setActive(false);
    runSeconds(1);
    // The start is read as x = 2 when the delay ends, so this is 2 + 0.75 * 8 = 8. A start read at
    // creation, from 0, would give 7.5.
    EXPECT_THAT(object.position(), IsAt(8, 7, 0)) << "out-quad is three quarters there at half time";
    runSeconds(1);
    EXPECT_EQ(object.position().x, 10);
    EXPECT_THAT(notes, ElementsAre("start@30", "done@90", "kill@90"));
}

TEST_F(Tweens, EndJustBeforeAWaitOfTheSameLength) {
    for (const float length : {0.0f, 0.1f, 0.3f, 0.35f, 0.9f, 7.7f}) {
        bool checked = false;
        owner.after(0, [&] {
            const Tween tween = tween::moveX(object, length, length);
            // The tween is captured by copy, because the outer callback has returned by the time
            // this one runs. Both begin in the same frame, so only their order at the end decides
            // the result.
            owner.after(length, [&, tween] { checked = !tween.isRunning(); });
        });
        runSeconds(8);
        EXPECT_TRUE(checked) << length;
    }
}

TEST_F(Tweens, TheNewestOfAPropertyWinsAndAnEndlessOneTakesOverAgain) {
    tween::move(object, {100, 0, 0}, 2).onComplete(note("old"));
    tween::scale(object, 2, 1).ease(Ease::Linear).loops(Tween::kForever, Loop::BackAndForth);
    runSeconds(0.5);
    tween::move(object, {0, 1, 0}, 0.5f);
    tween::scale(object, 5, 0.5f);
    // The newer scale has just ended, at 5. From here the endless one shows again, and at two
    // seconds it has gone from 1 to 2 and back. The older move is finite: it does not take the
    // object back, but still completes at frame 120.
    runSeconds(0.5);
    EXPECT_THAT(object.localScale(), IsAt(5, 5, 5));
    runSeconds(1);
    EXPECT_THAT(object.position(), IsAt(0, 1, 0));
    EXPECT_THAT(object.localScale(), IsAt(1, 1, 1));
    EXPECT_THAT(notes, ElementsAre("old@120"));
}

TEST_F(Tweens, LoopsEndWhereTheirKindSays) {
    // Both rounds go by 2 from x = 1. Restart repeats 1 to 3, BackAndForth returns to 1, and
    // Incremental starts its second round at 3 and reaches 5.
    for (const auto& [loop, end] : {std::pair{Loop::Restart, 3}, {Loop::BackAndForth, 1}, {Loop::Incremental, 5}}) {
        object.setPosition({1, 0, 0});
        tween::moveX(object, 3, 0.25f).loops(2, loop);
        runSeconds(0.5);
        EXPECT_THAT(object.position(), IsAt(end, 0, 0));
        EXPECT_EQ(tween::count(), 0);
    }
}

TEST_F(Tweens, RotationsTakeTheWayTheyAreTold) {
    using tween::Turn;
    // From 10 to 350 the shortest way is 20 degrees backwards, through 0. Going beyond 360 covers
    // 340 upwards and is at 180 halfway; a relative turn adds 350, so half of it gives 10 + 175 =
    // 185.
    for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 0}, {Turn::Beyond360, 180}, {Turn::Relative, 185}}) {
        object.setEuler({0, 10, 0});
        tween::rotate(object, {0, 350, 0}, 1, turn).ease(Ease::Linear);
        runSeconds(0.5);
        EXPECT_NEAR(maths::deltaAngle(object.euler().y, halfway), 0, 0.01f);
        tween::kill(object);
    }
}

TEST_F(Tweens, APathReportsEveryWaypointAndAJumpArcs) {
    for (const bool curved : {false, true}) {
        std::vector<int> reached;
        object.setPosition({});
        // The third waypoint lies a hundredth from the second, so one frame can pass both, and
        // each must still be reported, in order.
        tween::follow(object, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0.01f}, {1, 0, 3}}, 0.2f,
                      {.curved = curved, .onWaypoint = {&owner, [&](int index) { reached.push_back(index); }}});
        runSeconds(0.2);
        EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
        EXPECT_THAT(object.position(), IsAt(1, 0, 3));
    }
    tween::jump(object, {3, 0, 3}, 1, {.height = 2});
    runSeconds(0.5);
    EXPECT_THAT(object.position(), IsAt(2, 2, 3));
}

TEST_F(Tweens, OverlappingShakesEndWhereTheyBegan) {
    tween::shakePosition(object, 0.5f);
    runFrames(3);
    EXPECT_GT(glm::length(object.position()), 0.1f);
    // Starts while the first shake holds the object off its place. Taking that displaced position
    // as the place to return to would leave the object away from the origin.
    tween::shakePosition(object, 0.5f, {.fadeOut = false});
    runSeconds(1);
    EXPECT_THAT(object.position(), IsAt(0, 0, 0));
}

TEST_F(Tweens, TeardownFiresNoCallbackButKillAndCompleteDo) {
    Object& other = Object::create("other");
    tween::moveX(object, 1, 0.1f).onComplete(note("done")).onKill(note("kill"));
    tween::moveX(other, 1, 0.1f).ownedBy(&object).onKill(note("kill"));
    object.destroy();
    runSeconds(0.5);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(tween::count(), 0);

    tween::moveY(other, 1, 9).onComplete(note("never")).onKill(note("kill")).kill();
    // Completing ends the tween at once, though its delay has not run out: it lands on 4 and fires
    // in the current frame, 30.
    tween::moveZ(other, 4, 9).delay(1).onComplete(note("done")).complete();
    EXPECT_THAT(notes, ElementsAre("kill@30", "done@30"));
    EXPECT_EQ(other.position().z, 4);
}

TEST_F(Tweens, StopInTheFrameThatTheirObjectOrOwnerIsDestroyed) {
    // Each would end in the frame that takes its object down, where what it calls back may already be gone.
    Object& child = object.addChild("child");
    Object& other = Object::create("other");
    tween::moveX(object, 1, 0.5f).onComplete(note("object"));
    tween::moveX(child, 1, 0.5f).onComplete(note("child"));
    tween::moveX(other, 1, 0.5f).ownedBy(&owner).onComplete(note("owned"));
    tween::moveY(other, 1, 0.5f).onComplete(note("other"));
    runSeconds(0.49);
    object.destroy();
    owner.object().destroy();
    runFrames(1);
    EXPECT_THAT(notes, ElementsAre("other@30"));
    EXPECT_EQ(tween::count(), 0);
}

TEST_F(Tweens, OnlyUnscaledOnesRunAtTimeScaleZero) {
    Time::setScale(0);
    tween::moveX(object, 1, 0.5f);
    tween::moveY(object, 1, 0.5f).unscaled();
    tween::moveZ(object, 1, 0.5f).onPhysicsClock();
    runSeconds(1);
    EXPECT_THAT(object.position(), IsAt(0, 1, 0));
    Time::setScale(1);
    runSeconds(0.5);
    EXPECT_THAT(object.position(), IsAt(1, 1, 1));
}

TEST_F(Tweens, AnAmbientOneMovesOnlyOnAmbientFramesAndStillLandsOnItsEnd) {
    // Lasts just over a second, so its end falls after that second's ambient frames and needs one
    // extra move, outside the ambient rhythm.
    tween::moveX(object, 1, 1.01f).ease(Ease::Linear).ambient();
    std::vector<std::int64_t> moves;
    for (float last = 0; Time::frameCount() < 2 * Time::kFramesPerSecond;) {
        runFrames(1);
        if (object.position().x == std::exchange(last, object.position().x)) continue;
        moves.push_back(Time::frameCount());
        EXPECT_TRUE(Time::isAmbientFrame() || object.position().x == 1) << Time::frameCount();
    }
    EXPECT_EQ(std::ssize(moves), Time::kAmbientFramesPerSecond + 1) << "once for each ambient frame, and at the end";
    EXPECT_EQ(object.position().x, 1);
}

TEST_F(Tweens, AlternateSwingsBetweenTwoFromTheSideAskedUntilItsOwnerGoes) {
    // By an amount, so each swing must start where the last one stopped.
    tween::alternate(owner, false, [this](bool out) {
        notes.push_back(fmt::format("{}@{}", out ? "out" : "back", Time::frameCount()));
        return tween::moveBy(object, {out ? 2.0f : -1.0f, 0, 0}, 0.5f);
    });
    runSeconds(1);
    EXPECT_THAT(object.position(), IsAt(1, 0, 0)) << "back 1, then out 2";
    EXPECT_THAT(notes, ElementsAre("back@0", "out@30", "back@60"));
    owner.object().destroy();
    runSeconds(1);
    EXPECT_THAT(object.position(), IsAt(0, 0, 0)) << "the swing under way ends";
    EXPECT_EQ(std::ssize(notes), 3) << "and no other begins";
    EXPECT_EQ(tween::count(), 0);
}

}  // namespace
}  // namespace engine
