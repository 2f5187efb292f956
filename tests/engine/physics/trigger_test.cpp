/*
 * Checks which enter, stay and exit messages a trigger collider and the things that touch it
 * receive, and in what order. The fixture puts a trigger box at the origin with a Witness beside
 * it that writes down what the box hears. A test then adds, moves, hides or destroys objects, runs
 * frames so that physics takes a step, and compares the notes through take(). Taking the notes
 * also empties them, so each later check lists only what happened since the one before.
 */
#include "engine/physics/physics_settings.h"
#include "support/playground.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public WorldTest {
protected:
    static Collider& addZone(const std::string& name, Vec3 at = {}) {
        return Object::create(name, {.at = at}).add<BoxCollider>({.size = Vec3(2), .trigger = true});
    }

    /// Any two frames hold a step.
    void step() { runFrames(2); }

    // zoneHears is built from zone, and members are initialised in the order they are declared, so
    // zone must stay first.
    Collider& zone = addZone("zone");
    Witness& zoneHears = zone.object().add<Witness>();
};

TEST_F(TriggerTest, BothSidesHearEnterStayAndExitWhateverMovesTheVisitor) {
    // The lambdas capture nothing, which lets them stand in the table as plain function pointers.
    // Each builds one kind of visitor on a bare object.
    const std::pair<const char*, void (*)(Object&)> visitors[] = {
        {"dynamic", [](Object& o) { o.add<SphereCollider>(), o.add<Rigidbody>({.gravity = false}); }},
        {"kinematic", [](Object& o) { o.add<BoxCollider>(), o.add<Rigidbody>({.kinematic = true}); }},
        {"controller", [](Object& o) { o.add<CharacterController>(); }},
        {"trigger",
         [](Object& o) { o.add<CapsuleCollider>({.trigger = true}), o.add<Rigidbody>({.kinematic = true}); }},
        {"hull",
         [](Object& o) {
             o.add<MeshCollider>({.mesh = CollisionMesh::cylinder(0.2f, 0.2f)});
             o.add<Rigidbody>({.kinematic = true});
         }},
    };
    for (const auto& [name, build] : visitors) {
        SCOPED_TRACE(name);
        // The visitor starts at x = 5, clear of the zone, so the jump to 0.5 counts as an enter
        // and the one to -5 as an exit.
        Object& visitor = Object::create("visitor", {.at = {5, 0, 0}});
        build(visitor);
        Witness& hears = visitor.add<Witness>();
        step();
        visitor.setPosition({0.5f, 0, 0});
        runFrames(6);
        // Stays are counted apart from the notes: four have arrived here, yet take() below lists
        // only the enter and the exit.
        EXPECT_EQ(hears.stays, 4);
        visitor.setPosition({-5, 0, 0});
        step();
        EXPECT_THAT(hears.take(), ElementsAre("enter zone", "exit zone"));
        EXPECT_THAT(zoneHears.take(), ElementsAre("enter visitor", "exit visitor"));
        visitor.destroy();
    }
}

TEST_F(TriggerTest, SceneryIsSilentUntilOneSideGetsABody) {
    addBlock("rock", {}, Vec3(1));
    addZone("other zone");
    step();
    EXPECT_THAT(zoneHears.take(), IsEmpty());

    // Nothing has moved. The body alone turns the overlaps that were already there into enters,
    // with the solid rock as well as with the other trigger.
    zone.object().add<Rigidbody>({.kinematic = true});
    step();
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter rock", "enter other zone"));
}

TEST_F(TriggerTest, AChildColliderSpeaksForItsBodyAndFollowsANewParent) {
    Object& figure = Object::create("figure");
    figure.add<Rigidbody>({.kinematic = true});
    figure.addChild("aura", {.at = {0, 1.8f, 0}}).add<SphereCollider>({.trigger = true});
    Object& hand = Object::create("hand", {.at = {0, 1.2f, 0}});
    hand.add<SphereCollider>();
    Witness& figureHears = figure.add<Witness>();
    Witness& handHears = hand.add<Witness>();
    hand.setParent(figure);
    step();
    EXPECT_THAT(handHears.take(), ElementsAre("enter zone"));
    // The figure hears of the zone once, and nothing of the hand, which is part of its own body
    // while it is a child.
    EXPECT_THAT(figureHears.take(), ElementsAre("enter zone"));

    hand.setParent(nullptr);
    step();
    // Without the figure the hand has no body, so it and the bodiless zone fall silent: an exit.
    // The aura still belongs to the figure's body and is now a stranger to the hand: an enter.
    EXPECT_THAT(handHears.take(), ElementsAre("exit zone", "enter aura"));
}

TEST_F(TriggerTest, SwitchingOnAroundASleepingBodyOrOffAndOnWithinAFrameIsANewEnter) {
    addFloor();
    zone.setEnabled(false);
    Rigidbody& ball = addBall("ball", {0, 0.5f, 0});
    runSeconds(3);
    ASSERT_TRUE(ball.isAsleep());

    zone.setEnabled(true);
    step();
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter ball"));
    // Off and on again before a step leaves no exit, just a second enter, whichever side was
    // switched.
    for (Object* object : {&zone.object(), &ball.object()}) {
        object->setActive(false);
        object->setActive(true);
        step();
        EXPECT_THAT(zoneHears.take(), ElementsAre("enter ball"));
    }
}

TEST_F(TriggerTest, AContactUnderWayReachesBothSidesButLaterOnesOfADisabledColliderAreDropped) {
    Witness& first = addBall("first", {-0.6f, 0, 0}, {.kinematic = true}).object().add<Witness>();
    Witness& second = addBall("second", {0.6f, 0, 0}, {.kinematic = true}).object().add<Witness>();
    // The zone goes inactive while its first enter is being told. The other side of that same
    // contact still hears it; the contact with the second ball does not reach anyone.
    zoneHears.onEnter = [&](Collider&) { zone.object().setActive(false); };
    runFrames(6);
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter first"));
    EXPECT_THAT(first.take(), ElementsAre("enter zone"));
    EXPECT_THAT(second.take(), IsEmpty());
}

TEST_F(TriggerTest, LeavingOneZoneIsToldBeforeEnteringTheNextAndADestroyedZoneIsNotLeft) {
    Collider& next = addZone("next", {5, 0, 0});
    Object& ball = addBall("ball", {5, 0, 0}, {.kinematic = true}).object();
    Witness& hears = ball.add<Witness>();
    step();
    ball.setPosition({});
    step();
    EXPECT_THAT(hears.take(), ElementsAre("enter next", "exit next", "enter zone"));
    // The ball is inside the zone at this point, so an exit would be noted here if destroying
    // counted as leaving.
    zone.object().destroy();
    next.object().destroy();
    runFrames(4);
    EXPECT_THAT(hears.take(), IsEmpty());
}

TEST_F(TriggerTest, LayersThatAreApartMeetAgainWhenTheSettingsLeave) {
    Object& game = Object::create("game");
    game.add<PhysicsSettings>({.apart = {{"Ghost", {"Default"}}}});
    Object& ball = addBall("ball", {}, {.kinematic = true}).object();
    step();
    ball.setLayer("Ghost");
    step();
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter ball", "exit ball"));
    // The rule that keeps the layers apart lasts only as long as the component, so the ball, still
    // on Ghost, enters anew.
    game.destroy();
    runFrames(3);
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter ball"));
}

TEST_F(TriggerTest, OnlyASweptBodyIsNoticedWhenItCrossesBetweenTwoSteps) {
    for (bool swept : {false, true}) {
        // The bool becomes a height, 0 for the plain ball and 0.5 for the swept one, which gives
        // each its own path. The plain one is beyond the zone by the next step and leaves no note.
        addBall(swept ? "swept" : "plain", {-7.5f, swept * 0.5f, 0}, {.gravity = false, .swept = swept}, 0.1f)
            .setVelocity({250, 0, 0});
    }
    runFrames(6);
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter swept", "exit swept"));
}

TEST_F(TriggerTest, AControllerSetsOffATriggerThatIsNoLargerThanTheSolidWhichStopsIt) {
    // The solid box is as large as the trigger, so the walker is stopped at the surface they
    // share; touching it there must be enough.
    zone.object().add<BoxCollider>({.size = Vec3(2)});
    Object::create("walker", {.at = {-3, -1, 0}}).add<CharacterController>().move({5, 0, 0});
    step();
    EXPECT_THAT(zoneHears.take(), ElementsAre("enter walker"));
}

}  // namespace
}  // namespace engine
