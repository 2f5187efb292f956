/*
 * Drives routines and timed calls frame by frame and compares what they did with the frame it
 * happened in. An Actor's routines append words stamped with the frame number, so one list shows
 * both order and timing. The tests start them through run, after or every, advance the world, then
 * hide, disable, stop or destroy the owner to see what goes on and what ends. At 60 frames a
 * second, 0.5 s is 30 frames.
 */
#include "engine/core/time.h"
#include "engine/scene/later.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
    std::vector<std::string> said;

    void say(std::string_view word) { said.push_back(fmt::format("{}@{}", word, Time::frameCount())); }

    // The word is taken by value, so the routine's own frame keeps it alive across the wait.
    Routine inner(std::string word) {
        co_await seconds(0.5f);
        say(word);
    }
    Routine outer() {
        say("start");
        co_await seconds(0);
        say("frame");
        co_await endOfFrame();
        say("end");
        co_await inner("a word too long for the small string buffer");
        co_await run(inner("task"));
        say("done");
    }
    /// Counts into a number that outlives this component, so a test can look after it is gone.
    Routine countingInto(int* count) {
        for (;;) {
            ++*count;
            co_await seconds(0);
        }
    }
    Routine ticking() {
        for (;;) {
            co_await nextFrame();
            say("tick");
        }
    }
    Routine hidingItself() {
        co_await nextFrame();
        object().setActive(false);
        say("still");
        co_await nextFrame();
        say("never");
    }
    Routine failing() {
        co_await nextFrame();
        Ref<Object>()->destroy();
    }
    Routine awaitingFailure() {
        // The exception passes from failing into this routine, so neither goes on, and the chain
        // is reported once.
        co_await failing();
        say("never");
    }
};

struct Routines : WorldTest {
    Object& object = Object::create("actor");
    Actor& actor = object.add<Actor>();
};

TEST_F(Routines, RunToTheFirstWaitAndAwaitEachOther) {
    const Task task = actor.run(actor.outer());
    EXPECT_THAT(actor.said, ElementsAre("start@0"));
    runSeconds(2);
    // Awaiting inner directly goes on in the frame it ends in: it starts in frame 1 and ends in
    // 31, where the task starts, to end in 61. Awaiting a task that was run goes on one frame
    // later, hence done@62.
    EXPECT_THAT(actor.said, ElementsAre("start@0", "frame@1", "end@1", "a word too long for the small string buffer@31",
                                        "task@61", "done@62"));
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(world.taskCount(), 0);
}

TEST_F(Routines, SurviveADisabledComponentAndDieWithAnInactiveObject) {
    actor.run(actor.ticking());
    actor.setEnabled(false);
    runFrames();
    object.setActive(false);
    // Running on an inactive object gives a task that is already over, and outer does not even
    // reach its first word.
    EXPECT_FALSE(actor.run(actor.outer()).isRunning());
    object.setActive(true);
    runFrames(3);
    EXPECT_THAT(actor.said, ElementsAre("tick@1"));
}

TEST_F(Routines, FinishTheirStretchWhenStoppedFromInside) {
    actor.run(actor.hidingItself());
    // The stop comes from the routine's own code, which runs on to its next co_await: "still" is
    // said, and showing the object again does not resume it.
    runFrames();
    object.setActive(true);
    runFrames(3);
    EXPECT_THAT(actor.said, ElementsAre("still@1"));
}

TEST_F(Routines, AFailureEndsOnlyItsOwnChain) {
    actor.run(actor.awaitingFailure());
    actor.run(actor.ticking());
    runFrames(2);
    EXPECT_THAT(actor.said, ElementsAre("tick@1", "tick@2"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("on actor: used an empty handle")));
}

TEST_F(Routines, AtTimeScaleZeroFramesPassButSecondsDoNot) {
    Time::setScale(0);
    actor.run(actor.outer());
    runSeconds(2);
    EXPECT_THAT(actor.said, ElementsAre("start@0", "frame@1", "end@1"));
}

TEST_F(Routines, ASlotStopsTheRoutineItHeldWhenGivenAnother) {
    RoutineSlot slot;
    slot = actor.run(actor.ticking());
    runFrames(2);
    slot = actor.run(actor.ticking());
    runFrames(2);
    EXPECT_THAT(actor.said, ElementsAre("tick@1", "tick@2", "tick@3", "tick@4")) << "one tick a frame";
    slot.stop();
    EXPECT_FALSE(slot.isRunning());
    EXPECT_EQ(world.taskCount(), 0);
}

TEST_F(Routines, CallsFireOnInactiveObjectsAndDieWithTheComponent) {
    int once = 0;
    int repeats = 0;
    actor.after(0.5f, [&] { ++once; });
    actor.after(0.5f, [&] { ++once; }).stop();
    // One call after the zero delay and 100 periods of 0.11 s in 11 s make 101. A period is 6.6
    // frames; rounded up to 7 each time, 660 frames would give about 95.
    actor.every(0, 0.11f, [&] { ++repeats; });
    object.setActive(false);
    runSeconds(11);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 101) << "a period that is no whole number of frames must not drift";
    actor.destroy();
    runSeconds(1);
    EXPECT_EQ(repeats, 101);
    EXPECT_EQ(world.taskCount(), 0);
}

// The two ways to do something later differ in what they outlive: a hidden object stops a routine, not a call.
TEST_F(Routines, ALaterRoutineCallsOnceInTimeAndDiesWithAHiddenObjectWhereACallDoesNot) {
    int routine = 0;
    int call = 0;
    actor.run(later(0.5f, [&] { ++routine; }));
    runSeconds(0.45);
    EXPECT_EQ(routine, 0);
    runSeconds(0.1);
    EXPECT_EQ(routine, 1);

    actor.run(later(0.5f, [&] { ++routine; }));
    actor.after(0.5f, [&] { ++call; });
    // No frame passes between the two, yet hiding already ends the routine, while the call stays
    // queued and fires.
    object.setActive(false);
    object.setActive(true);
    runSeconds(1);
    EXPECT_EQ(routine, 1);
    EXPECT_EQ(call, 1);
    EXPECT_EQ(world.taskCount(), 0);
}

TEST_F(Routines, NothingThatADestroyedTreeQueuedRunsInWhatIsLeftOfTheFrame) {
    Actor& below = object.addChild("below").add<Actor>();
    Actor& kept = object.addChild("kept").add<Actor>();
    int calls = 0;
    for (Actor* owner : {&actor, &below, &kept}) owner->after(0.5f, [&] { ++calls; });
    int ticks = 0;
    below.run(below.countingInto(&ticks));
    runSeconds(0.5 - 1.0 / Time::kFramesPerSecond);

    // The calls would be due, and the routine go on, later in this very frame.
    object.destroy();
    EXPECT_EQ(world.taskCount(), 0);
    EXPECT_FALSE(below.after(0, [&] { ++calls; }).isRunning()) << "nor can more be queued";
    // The call that kept had queued was dropped with the tree and stays dropped, although its
    // object leaves before the frame runs.
    kept.object().setParent(nullptr);
    const int ticksBefore = ticks;
    runFrames();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_TRUE(kept.object().handle().isAlive()) << "a child moved out survives";
}

}  // namespace
}  // namespace engine
