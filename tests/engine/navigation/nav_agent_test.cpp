/*
 * Sends agents around a small walled room and checks where they end up, how long they take and
 * what they touch on the way. Most cases share one room and one agent from NavAgentTest, set a
 * destination, step frames and measure the position. The last builds worlds of its own and replays
 * a crowded scene to see that the same seed gives the same motion. Expected stopping places lie
 * half a unit from walls and edges, the agent's own radius away.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/render/draw_hooks.h"
#include "support/playground.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A room 40 across, divided along z = 0 by a wall with a narrow door at x = 15. The near half has a tall cupboard, a
/// table, and a ramp up to a stage.
Object& buildRoom() {
    Object& room = Object::create("room");
    // The wall pieces end at x = 14.1 and begin again at 15.9, leaving a door 1.8 wide. The ramp
    // rises 2 over a run of 6, which is 18.43 degrees and a slope 6.32 long, so its top edge meets
    // the stage.
    for (Object* part :
         {&addFloor(40), &addBlock("wall", {-3, 1.5f, 0}, {34.2f, 3, 0.2f}),
          &addBlock("wall", {18, 1.5f, 0}, {4.2f, 3, 0.2f}), &addBlock("cupboard", {-10, 2, -10}, {6, 4, 6}),
          &addBlock("table", {0, 0.4f, -15}, {4, 0.8f, 4}), &addBlock("stage", {14, 1, -17}, {6, 2, 6}),
          &addBlock("ramp", {14, 0.9f, -11}, {4, 0.2f, 6.32f}, {18.43f, 0, 0})}) {
        part->setParent(room);
    }
    // Added once every part is under the room. A later change to the parts calls for rebuild().
    room.add<NavSurface>();
    return room;
}

NavAgent& addAgent(Vec3 at, NavAgent::Options options = {.speed = 10}) {
    return Object::create("agent", {.at = at}).add<NavAgent>(options);
}

class NavAgentTest : public WorldTest {
protected:
    Vec3 where() const { return agent.object().position(); }

    // Declared before the agent so that there is a mesh to stand on when the agent is made.
    Object& room = buildRoom();
    NavAgent& agent = addAgent({0, 1, -5});
};

TEST_F(NavAgentTest, GoesThroughTheDoorAtItsSpeedHoweverFast) {
    // The agent was created one unit up and has already been set down on the floor.
    EXPECT_THAT(where(), IsNear(Vec3(0, 0, -5), 0.005f));
    for (float speed : {5.0f, 50.0f}) {
        agent.warp({0, 0, -5});
        agent.speed = speed;
        agent.acceleration = 1e4f;
        agent.setDestination({0, 0, 5});
        const float way = agent.remainingDistance();
        EXPECT_NEAR(way, 32, 1.5f);
        int frames = 0;
        for (; glm::distance(where(), Vec3(0, 0, 5)) > 0.02f && frames < 600; ++frames) {
            // Asking again for the same goal in every frame must not restart or slow the walk.
            agent.setDestination({0, 0, 5});
            runFrames();
            // Close to the plane of the wall the agent may only be in the doorway. This catches
            // corners cut through the wall.
            ASSERT_TRUE(std::abs(where().z) > 0.3f || std::abs(where().x - 15) < 0.6f);
        }
        // With so high an acceleration the start costs almost nothing, so time is way over speed:
        // 32 units at 5 take about 384 frames, at 50 about 38.
        EXPECT_NEAR(frames, way / speed * 60, 4);
        EXPECT_LT(agent.object().forward().x, -0.8f);
    }
}

TEST_F(NavAgentTest, GetsAsNearAsItCanToWhatItCannotReach) {
    // Each pair holds a goal and the place expected: beside the cupboard whose face is at x = -7,
    // beside the table, at the floor's edge, and on the stage, which the ramp makes reachable.
    // Each walk starts where the one before ended.
    const std::pair<Vec3, Vec3> walks[] = {
        {{-9, 0, -10}, {-6.5f, 0, -10}},
        {{0, 0.8f, -14.5f}, {0, 0, -12.5f}},
        {{0, 0, -90}, {0, 0, -19.5f}},
        {{14, 2, -17}, {14, 2, -17}},
    };
    for (const auto& [asked, reached] : walks) {
        agent.setDestination(asked);
        runSeconds(5);
        EXPECT_THAT(where(), IsNear(reached, 0.4f));
        EXPECT_NEAR(agent.remainingDistance(), 0, 0.02f);
    }
    EXPECT_FALSE(navigation::findPath({0, 0, -5}, {0, 0.8f, -15}).complete);
    EXPECT_TRUE(navigation::findPath({0, 0, -5}, {0, 0, 5}).complete);
    EXPECT_GT(glm::distance(navigation::nearestPoint({-10, 0, -10}).value(), Vec3(-10, 0, -10)), 3);
}

TEST_F(NavAgentTest, KeepsItsFeetOnARamp) {
    agent.warp({14, 0, -5});
    agent.setDestination({14, 2, -17});
    for (int frame = 0; frame < 100; ++frame) {
        runFrames();
        // The ray starts a unit above the feet, so that it meets the ramp from outside even when
        // they sink in slightly.
        ASSERT_NEAR(where().y, physics::raycast({where() + axis::up, axis::down}).value().point.y, 0.2f);
    }
}

TEST_F(NavAgentTest, StandsWhenStoppedOrSlowedAndIgnoresCallsWhileDisabled) {
    agent.stoppingDistance = 2;
    agent.setDestination({12, 0, -5});
    runSeconds(0.4);
    const Vec3 halted = where();
    agent.stop();
    runSeconds(0.5);
    agent.speed = 0;
    // The destination survives both the stop and the spell at speed 0, so restoring the speed
    // alone sends the agent on. It then halts at x = 10, two short of 12.
    agent.resume();
    runSeconds(0.5);
    EXPECT_EQ(where(), halted);
    agent.speed = 10;
    runSeconds(2);
    EXPECT_NEAR(where().x, 10, 0.01f);

    agent.setEnabled(false);
    // Ignored while disabled: once enabled again, the agent drops from a height of 3 to the floor
    // below and stays there, heading neither for the origin nor for its former goal.
    agent.setDestination({});
    agent.object().setPosition({5, 3, 5});
    runFrames(2);
    EXPECT_EQ(where(), Vec3(5, 3, 5));
    agent.setEnabled(true);
    runSeconds(0.5);
    EXPECT_THAT(where(), IsNear(Vec3(5, 0, 5), 0.01f));
}

TEST_F(NavAgentTest, AShoveStopsAtAWallButATeleportDoesNot) {
    // Twenty pushes would carry it 10 units, to z = 5. The wall holds it near z = -0.7, and the
    // upward part of each push is undone.
    for (int frame = 0; frame < 20; ++frame, runFrames()) agent.object().translate({0, 0.2f, 0.5f});
    EXPECT_THAT(where(), IsNear(Vec3(0, 0, -0.7f), 0.3f));
    agent.setDestination({-5, 0, 10});
    // One jump to the far side is taken as it is, and the destination set beforehand is then
    // reached from the new place.
    agent.object().setPosition({0, 0, 10});
    runSeconds(1);
    EXPECT_THAT(where(), IsNear(Vec3(-5, 0, 10), 0.02f));
}

TEST_F(NavAgentTest, SetsOffTriggersEvenWhileDisabled) {
    agent.object().add<CapsuleCollider>();
    Object& zone = Object::create("zone", {.at = {5, 0, -5}});
    zone.add<BoxCollider>({.trigger = true});
    Witness& hears = zone.add<Witness>();
    agent.setDestination({8, 0, -5});
    runSeconds(2);
    agent.setEnabled(false);
    // Moved by hand into the zone, as a disabled agent does not walk. This accounts for the second
    // "enter".
    agent.object().setPosition(zone.position());
    runFrames(2);
    EXPECT_THAT(hears.take(), ElementsAre("enter agent", "exit agent", "enter agent"));
}

TEST_F(NavAgentTest, AgentsPassEachOtherInADoorAndSpreadOutAroundOneGoal) {
    // Stands in the middle of the door with no destination, so both groups have to get past it.
    addAgent({15, 0, 0});
    std::vector<Ref<NavAgent>> north;
    std::vector<Ref<NavAgent>> south;
    for (int i = 0; i < 4; ++i) {
        north.emplace_back(addAgent({15, 0, -3 - i}, {}))->setDestination({15, 0, 6});
        south.emplace_back(addAgent({15, 0, 3 + i}, {}))->setDestination({15, 0, -6});
    }
    runSeconds(10);
    std::vector<Vec3> before;
    for (const auto& one : north) before.push_back(one->object().position());
    runFrames();
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(north[i]->object().position(), IsNear(Vec3(15, 0, 6), 1.2f));
        EXPECT_THAT(south[i]->object().position(), IsNear(Vec3(15, 0, -6), 1.2f));
        // Compares neighbours in a ring, 0 with 1 round to 3 with 0, so that those sharing the
        // goal do not stand on one another.
        EXPECT_GT(glm::distance(before[i], before[(i + 1) % 4]), 0.5f);
        EXPECT_THAT(north[i]->object().position(), IsNear(before[i], 0.005f)) << "it should stand still";
    }
}

TEST_F(NavAgentTest, TheSameMapSharesItsMeshAndAChangedOneGetsANewOne) {
    const auto first = room.get<NavSurface>()->mesh();
    // The fixture's room is gone from here on; the agent goes on with the one built next.
    room.destroy();
    Object& next = buildRoom();
    NavSurface& surface = *next.get<NavSurface>();
    EXPECT_EQ(surface.mesh(), first);

    agent.setDestination({0, 0, 5});
    runFrames(2);
    // Without the long wall the way to z = 5 is a straight 10. The agent finds it after the
    // rebuild without being given its destination again.
    next.find("wall")->setActive(false);
    surface.rebuild();
    EXPECT_NEAR(agent.remainingDistance(), 10, 0.2f);
}

/// Every pose in every frame of agents herding a heap of bodies through a trigger.
std::vector<float> playMelee(bool drawn) {
    World world;
    // Every run starts from the same seed, and each draw below depends on those before it. A draw
    // made in only one of the runs would shift everything after it.
    Random::seed(7);
    buildRoom();
    Object& zone = Object::create("zone", {.at = {0, 0, -6}});
    zone.add<BoxCollider>({.size = Vec3(3), .trigger = true});
    zone.add<Witness>().onEnter = [](Collider& other) { other.body()->addImpulse(Random::direction() * 4.0f); };
    std::vector<Ref<Object>> cast;
    for (int i = 0; i < 30; ++i) {
        // Every third member is an agent with a kinematic body; the other twenty are crates moved
        // by physics. All start in one overlapping heap above the trigger.
        const Vec3 at = Vec3(0, 3, -6) + Random::insideSphere() * 2.5f;
        cast.emplace_back(i % 3 == 0 ? addAgent(at).object() : addBlock("crate", at, Vec3(0.7f)));
        cast.back()->add<CapsuleCollider>({.radius = 0.3f, .height = 1.2f});
        cast.back()->add<Rigidbody>({.kinematic = i % 3 == 0});
    }
    std::vector<float> record;
    for (int frame = 0; frame < 240; ++frame) {
        if (const auto agent = Random::pick(cast)->get<NavAgent>())
            agent->setDestination(Random::pick(cast)->position());
        // Switches a random member on at frames 0, 40, 80 and so on, and one off at 20, 60, 100,
        // so bodies leave and rejoin while in contact.
        if (frame % 20 == 0) Random::pick(cast)->setActive(frame % 40 == 0);
        world.step();
        // Drawing hooks and a ray query, none of which may alter the simulation.
        if (drawn) {
            service<DrawHooks>().beforeFrame();
            service<DrawHooks>().afterFrame();
            physics::raycast({});
        }
        for (const Ref<Object>& object : cast)
            record.insert(record.end(), &object->matrix()[0].x, &object->matrix()[3].w);
    }
    return record;
}

// Compares the records bit for bit in effect, with no tolerance: a difference in one frame would
// grow with each later collision. The first check repeats the run unchanged, the second adds
// drawing.
TEST(Determinism, BodiesAndAgentsAgreeFrameForFrameDrawnOrNot) {
    ErrorTrap trap;
    const std::vector<float> first = playMelee(false);
    EXPECT_TRUE(playMelee(false) == first);
    EXPECT_TRUE(playMelee(true) == first);
}

}  // namespace
}  // namespace engine
