/*
 * Tests when the engine runs component callbacks, and in what order, as objects are built,
 * switched on and off, destroyed and swapped out with their scene. Components push a line per
 * callback into the fixture's diary, and a test compares that list with the sequence it expects.
 * Reading the diary also empties it, so an expectation covers only what happened since the
 * previous read. Objects act only when a test builds them or runs frames, so where those calls
 * stand decides what each list holds.
 */
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

/// Writes each callback into a diary, and then does what the test has planted for it.
struct Witness : Component {
    explicit Witness(Diary& diary) : diary(diary) {}

    Diary& diary;
    // Keyed by the bare step, without the object's name. An entry stays after it has run, so one
    // planted for "frame" runs again on each frame.
    std::map<std::string, std::function<void()>> then;

    void note(const std::string& step) {
        // The line goes in before the planted function runs, so whatever that function sets off is
        // listed after its cause.
        diary.push_back(object().name + " " + step);
        if (then.contains(step)) then[step]();
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct Lifetime : WorldTest {
    // This body runs before the diary member is destroyed, so witnesses that write "disable" and
    // "destroy" during the teardown still have a diary to write to. The extra frame is needed
    // because destruction completes only at a frame's end.
    ~Lifetime() override {
        scenes::root().destroyChildren();
        runFrames();
    }

    Diary read() { return std::exchange(diary, {}); }
    Witness& witness(Object& object) { return object.add<Witness>(diary); }
    Witness& witness(const char* name) { return witness(Object::create(name)); }

    Diary diary;
};

TEST_F(Lifetime, ATemplateIsWiredBeforeAnyStepRunsAndInactivePartsWait) {
    resources::addTemplate("Things/a", [&](Object& root) {
        witness(root).then["create"] = [&] {
            EXPECT_EQ(root.position(), Vec3(1, 2, 3));
            // The two are a and b: b has had no callback yet but counts, while the inactive
            // "hidden" does not.
            EXPECT_EQ(scenes::findAll<Witness>().size(), 2u) << "a search finds what is not created yet";
        };
        witness(root.addChild("b"));
        witness(root.addChild("hidden")).object().setActive(false);
        EXPECT_THAT(read(), IsEmpty());
    });
    Object& root = instantiate("Things/a", {}, {.position = Vec3(1, 2, 3)});
    EXPECT_THAT(read(), ElementsAre("a create", "a enable", "b create", "b enable"));

    root.setActive(false);
    // Its parent is still inactive, so this alone creates nothing. "hidden" gets its create step
    // when the root comes back, whereas a and b are only enabled again.
    root.find("hidden")->setActive(true);
    EXPECT_THAT(read(), ElementsAre("a disable", "b disable"));
    root.setActive(true);
    EXPECT_THAT(read(), ElementsAre("a enable", "b enable", "hidden create", "hidden enable"));
}

TEST_F(Lifetime, AnObjectThatHidesItselfAtCreationIsNeverEnabled) {
    instantiate([&](Object& root) {
        root.name = "a";
        // The root goes inactive before b has its turn, so b is not even created.
        witness(root).then["create"] = [&] { root.setActive(false); };
        witness(root.addChild("b"));
    });
    runFrames();
    EXPECT_THAT(read(), ElementsAre("a create"));
}

TEST_F(Lifetime, EveryFirstFrameStepComesBeforeAnyFrameStep) {
    Witness& a = witness("a");
    // b is made during the first-frame steps and still gets its own "first" before a's "frame". c
    // is made during the frame steps, so it is created and enabled at once but has to wait a frame
    // for "first".
    a.then["first"] = [&] { witness("b"); };
    a.then["frame"] = [&, made = false]() mutable {
        if (!std::exchange(made, true)) witness("c");
    };
    read();
    runFrames();
    EXPECT_THAT(read(), ElementsAre("a first", "b create", "b enable", "b first", "a frame", "c create", "c enable",
                                    "b frame"));
    a.setEnabled(false);
    a.setEnabled(true);
    runFrames();
    EXPECT_THAT(read(), ElementsAre("a disable", "a enable", "c first", "a frame", "b frame", "c frame"));
}

TEST_F(Lifetime, DestructionWaitsForTheFramesEndAndSparesAChildMovedOut) {
    const Ref<Object> parent = witness("a").object();
    const Ref<Witness> lost = witness(parent->addChild("lost"));
    const Ref<Object> saved = parent->addChild("saved");
    // "a destroy" comes before "lost destroy", yet the reference to the parent still holds while
    // the child's callback runs.
    lost->then["destroy"] = [&] { EXPECT_TRUE(parent); };
    parent->destroy();
    // Leaving the parent after destroy() but before the frame ends is enough to survive.
    saved->setParent(nullptr);
    EXPECT_TRUE(parent && lost);
    read();
    runFrames();
    EXPECT_THAT(read(), ElementsAre("a first", "lost first", "a frame", "lost frame", "a disable", "lost disable",
                                    "a destroy", "lost destroy"));
    // The old references must stay empty and not lead to this newcomer.
    Object::create("takes a freed slot");
    EXPECT_FALSE(parent || lost);
    EXPECT_EQ(parent, nullptr);
    EXPECT_THROW(parent->destroy(), EmptyRefError);

    // Half a second is 30 frames at sixty a second: the object is still there after 29 and gone
    // after one more.
    saved->destroy(0.5f);
    runFrames(29);
    EXPECT_TRUE(saved);
    runFrames();
    EXPECT_FALSE(saved);
}

TEST_F(Lifetime, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    witness("a").then["frame"] = [&] { Object::create("empty").child(0); };
    witness("b");
    runFrames();
    EXPECT_EQ(read().back(), "b frame");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("on a: empty has no child 0")));
    // Otherwise the planted call would throw again in the frame that the fixture's destructor
    // runs.
    scenes::find<Witness>()->then.clear();
}

TEST_F(Lifetime, EventsKeepOrderAndDuplicatesAndDropDeadOrRemovedListeners) {
    Witness& a = witness("a");
    Witness& removed = witness("removed");
    Witness& dead = witness("dead");
    Event<const std::string&> event;
    event.add(&dead, &Witness::note);
    event.add(&a, &Witness::note);
    // Changes the list while the event is being raised: "removed" stands later in the list and is
    // no longer called, and the listener added here has to wait for another raise, so "late" is
    // not in the diary.
    event.add(&a, [&](const std::string&) {
        event.remove(&removed);
        event.add(&a, [&](const std::string&) { a.note("late"); });
    });
    event.add(&removed, &Witness::note);
    event.add(&a, &Witness::note);
    dead.destroy();
    runFrames();
    read();
    event("hears");
    EXPECT_THAT(read(), ElementsAre("a hears", "a hears"));
}

TEST_F(Lifetime, ASceneChangeWaitsForActivationAndSparesWhatIsKept) {
    Ref<Object> kept;
    scenes::define(0, [&](Object& scene) {
        witness(scene.addChild("old"));
        kept = scene.addChild("kept");
    });
    scenes::define(1, [&](Object& scene) { witness(scene.addChild("new")); });
    scenes::load(0);
    runFrames();
    scenes::keep(*kept);
    // The load may go no further than waiting, so three frames later scene 0 is still current.
    // Once allowed, the old scene gets one more frame before it is torn down and the new one is
    // created.
    scenes::loadHeldBack(1);
    runFrames(3);
    EXPECT_EQ(scenes::current(), 0);
    read();
    scenes::allowActivation();
    runFrames();
    EXPECT_THAT(read(), ElementsAre("old frame", "old disable", "old destroy", "new create", "new enable"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Time::sinceSceneLoad(), 0);
}

struct Stepper : Component {
    // Must be set before the first frame runs, since the callbacks use it unchecked.
    Diary* diary;
    void onPhysicsStep() override { diary->push_back(fmt::format("physics {:.2f}", Time::delta())); }
    void onFrame() override { diary->push_back("frame"); }
    void onLateFrame() override { diary->push_back("late"); }
    Routine waits() {
        co_await nextFrame();
        diary->push_back("routine");
        co_await endOfFrame();
        diary->push_back("end");
    }
};

TEST_F(Lifetime, AFrameRunsInItsPromisedOrderWithFiftyPhysicsStepsASecond) {
    auto& stepper = Object::create("stepper").add<Stepper>();
    stepper.diary = &diary;
    runFrames();
    read();
    stepper.run(stepper.waits());
    // Registered in a different order from the one expected below, so the result shows the order
    // of the phases and not that of registration.
    for (const auto& [phase, name] : {std::pair{Phase::Commit, "commit"},
                                      {Phase::Animation, "animation"},
                                      {Phase::Tweens, "tweens"},
                                      {Phase::Physics, "contacts"},
                                      {Phase::Pointers, "pointers"}}) {
        // Copies the name, because the listener runs after the loop's variables are gone.
        world.phase(phase).add(&stepper, [this, name = name] { diary.push_back(name); });
    }
    runFrames();
    EXPECT_THAT(read(), ElementsAre("pointers", "physics 0.02", "contacts", "frame", "tweens", "routine", "animation",
                                    "late", "end", "commit"));
    runSeconds(60);
    // 60 seconds at 50 steps each give 3000, with "contacts" raised once per physics step.
    EXPECT_EQ(std::ranges::count(read(), "contacts"), 3000);
}

TEST_F(Lifetime, WhatIsBelowADestroyedObjectIsGoingUntilTheFrameEnds) {
    Object& game = Object::create("game");
    Object& part = game.addChild("part").addChild("deep");
    Object& moved = game.addChild("moved");
    game.destroy();
    EXPECT_TRUE(part.isGoing());
    // Only the object that destroy() was called on is doomed; those below it are going because of
    // where they hang, which is why moving one out clears it.
    EXPECT_FALSE(part.isDoomed());
    moved.setParent(nullptr);
    EXPECT_FALSE(moved.isGoing()) << "a child moved out survives";
}

TEST_F(Lifetime, ACreationStepKnowsItselfAndWhatTheSameActivationCreated) {
    std::vector<std::pair<const Component*, bool>> seen;
    Witness* first = nullptr;
    instantiate([&](Object& root) {
        root.name = "a";
        first = &witness(root);
        witness(root.addChild("b")).then["create"] = [&] {
            // Recorded here and checked after instantiate, so that the size check also catches a
            // step that never ran. The root is created before its child, so its witness already
            // counts as created.
            seen.emplace_back(Component::inCreationStep(), first->isCreatedInThisActivation());
        };
    });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first->object().name, "b");
    EXPECT_TRUE(seen[0].second);
    EXPECT_FALSE(first->isCreatedInThisActivation()) << "that activation is over";
    EXPECT_EQ(Component::inCreationStep(), nullptr);
}

}  // namespace
}  // namespace engine
