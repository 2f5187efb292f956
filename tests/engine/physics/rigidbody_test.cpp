/*
 * Runs rigid bodies through pushes, landings, joints, collisions and invalid input, then checks
 * positions, velocities and the contacts that were reported. Most tests set up a scene, let
 * simulated time pass and compare with values worked out from mechanics. Physics moves in fixed
 * steps of 0.02 seconds while frames last a sixtieth, so a body's logical position and the one
 * shown on screen differ; one test covers just that. Objects in a loop are destroyed, or placed
 * apart, so that rounds do not disturb each other.
 */
#include "engine/core/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/draw_hooks.h"
#include "support/playground.h"

namespace engine {
namespace {

using testing::ElementsAre;

using RigidbodyTest = WorldTest;

TEST_F(RigidbodyTest, PushesActOnceOnTopOfTheVelocity) {
    // Speed gained from a push of 100 on a mass of 2: a force gives 100 / 2 × 0.02 = 1, an
    // acceleration 100 × 0.02 = 2, an impulse 100 / 2 = 50, and a velocity change the full 100.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 1},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 50},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, gain] : gains) {
        // The height depends on the gain, which keeps the balls of all four rounds apart.
        Rigidbody& ball = addBall("ball", {0, gain * 2, 0}, {.mass = 2, .gravity = false});
        ball.addForce({100, 0, 0}, mode);
        // Set after the push and before any step; the pending push must be added to this velocity
        // and not be lost.
        ball.setVelocity({0, 0, 1});
        // Several steps pass, so a push that went on acting would show as a multiple of the gain.
        runFrames(6);
        EXPECT_THAT(ball.velocity(), IsNear(Vec3(gain, 0, 1), 1e-4f));
    }

    Rigidbody& shard = addBall("shard", {-3, 0, 0}, {.gravity = false});
    // The shard is 3 from the centre with a radius of 6, so half of 20 remains. The lift of 4
    // turns the direction to (-3, 4) / 5, which gives (-6, 8).
    shard.addExplosion(20, {}, 6, 4, ForceMode::Impulse);
    // A radius of 2 does not reach the shard, so this must add nothing.
    shard.addExplosion(20, {}, 2, 0, ForceMode::Impulse);
    shard.addTorque({0, 0.2f, 0}, ForceMode::Impulse);
    runFrames(2);
    EXPECT_THAT(shard.velocity(), IsNear(Vec3(-6, 8, 0), 1e-3f));
    // A ball of mass 1 and radius 0.5 has an inertia of 0.4 × 0.25 = 0.1, so a torque impulse of
    // 0.2 makes it turn at 2.
    EXPECT_THAT(shard.angularVelocity(), IsNear(Vec3(0, 2, 0), 0.01f));
}

TEST_F(RigidbodyTest, EveryShapeLandsOnceRestsOnTheFloorAndFallsWhenThatGoes) {
    // The colliders are raised by 0.5, which puts the object's origin at the bottom of each shape.
    // At rest its height is therefore 0.
    void (*const shapes[])(Object&) = {
        [](Object& o) {
            o.add<BoxCollider>({.centre = {0, 0.5f, 0}});
        },
        [](Object& o) {
            o.add<SphereCollider>({.centre = {0, 0.5f, 0}});
        },
        [](Object& o) {
            o.add<CapsuleCollider>({.centre = {0, 0.5f, 0}, .along = Axis::Z});
        },
        [](Object& o) {
            o.add<MeshCollider>({.mesh = CollisionMesh::cylinder(1, 1, 8), .centre = {0, 0.5f, 0}});
        },
    };
    for (const auto& build : shapes) {
        // The index comes from the element's address, so the loop variable has to be a reference.
        SCOPED_TRACE(&build - shapes);
        Object& floor = addFloor();
        Object& thing = Object::create("thing", {.at = {3, 2, 0}});
        build(thing);
        Rigidbody& body = thing.add<Rigidbody>();
        Witness& hears = thing.add<Witness>();
        runSeconds(5);
        // One touch in five seconds: settling on the floor must not be reported as further
        // contacts.
        EXPECT_THAT(hears.take(), ElementsAre("touch floor"));
        EXPECT_THAT(hears.normal, IsNear(axis::up, 0.01f));
        // Falling 2 units gives √(2 × 9.81 × 2) ≈ 6.26.
        EXPECT_NEAR(hears.relativeVelocity.y, 6.26f, 0.2f);
        EXPECT_THAT(thing.position(), IsNear(Vec3(3, 0, 0), 0.15f));
        EXPECT_NEAR(thing.position().y, 0, 0.015f);
        EXPECT_TRUE(body.isAsleep());

        // The body is asleep, and losing its support has to wake it. A free fall of one second is
        // about 4.9.
        floor.destroy();
        runSeconds(1);
        EXPECT_LT(thing.position().y, -4);
        thing.destroy();
    }
}

TEST_F(RigidbodyTest, ALathedDishIsClosedAtItsMiddleAndHoldsABallThere) {
    // Each point is a distance from the axis and a height. The first lies on the axis, where the
    // ring shrinks to one shared vertex.
    const std::array<Vec2, 3> dish{{{0, 0}, {0.5f, 0.1f}, {2, 1}}};
    const auto mesh = CollisionMesh::lathe(dish, 8);
    EXPECT_EQ(mesh->vertices().size(), 1U + 8 + 8) << "one vertex on the axis, and a ring for each other point";
    // Eight triangles fan out around the middle and 2 × 8 join the two rings, 24 in all with 3
    // indices each.
    EXPECT_EQ(mesh->indices().size(), 3U * (8 + 16));
    // A single point spans no surface.
    EXPECT_THROW(CollisionMesh::lathe(std::array{Vec2(1, 0)}), std::invalid_argument);

    Object::create("dish").add<MeshCollider>({.mesh = CollisionMesh::lathe(dish)});
    // It starts off centre but within the rim, and the drag lets it settle in the time given.
    Rigidbody& ball = addBall("ball", {1.2f, 1.5f, 0.4f}, {.drag = 1, .angularDrag = 2}, 0.2f);
    runSeconds(8);
    const Vec3 at = ball.object().position();
    EXPECT_LT(glm::length(Vec2(at.x, at.z)), 0.1f);
    EXPECT_NEAR(at.y, 0.2f, 0.05f) << "resting in the dish, not fallen through its middle";
}

TEST_F(RigidbodyTest, MaterialsDecideBounceAndGrip) {
    addFloor();
    Rigidbody& ball = addBall("ball", {0, 2.5f, 0});
    // Half the speed means a quarter of the height: after a fall of 2 the ball rises 0.5, its
    // centre to 1.
    ball.object().get<Collider>()->setMaterial({.bounce = 0.5f});
    Witness& hears = ball.object().add<Witness>();
    // With rotation frozen the balls slide instead of rolling, so friction alone decides whether
    // they stop.
    Rigidbody& rough = addBall("rough", {5, 0.5f, 0}, {.freeze = Freeze::Rotation});
    Rigidbody& icy = addBall("icy", {10, 0.5f, 0}, {.freeze = Freeze::Rotation});
    icy.object().get<Collider>()->setMaterial({.friction = 0});
    for (Rigidbody* body : {&rough, &icy}) body->setVelocity({0, 0, 3});
    // The fall takes 0.64 seconds and the rise 0.32, so the ball is near the top of its first
    // bounce.
    runSeconds(0.97);
    EXPECT_NEAR(ball.object().position().y, 1, 0.1f);
    EXPECT_THAT(hears.take(), ElementsAre("touch floor", "leave floor"));
    EXPECT_NEAR(rough.velocity().z, 0, 0.01f);
    EXPECT_NEAR(icy.velocity().z, 3, 0.01f);
}

TEST_F(RigidbodyTest, KinematicFrozenAndTeleportedBodiesObey) {
    Object& game = Object::create("game");
    game.add<PhysicsSettings>({.gravity = Vec3(2, -20, 0)});
    Rigidbody& ball = addBall("ball", {}, {.kinematic = true, .freeze = Freeze::PositionX});
    // A kinematic body takes no impulse and must not store it either: the velocity checked after
    // its release comes from gravity alone.
    ball.addImpulse({0, 9, 0});
    runSeconds(0.5);
    EXPECT_EQ(ball.object().position(), Vec3(0));

    ball.setKinematic(false);
    runSeconds(1);
    // Gravity also pulls sideways by 2, which the frozen x axis keeps out.
    EXPECT_THAT(ball.velocity(), IsNear(Vec3(0, -20, 0), 0.01f));
    // The freeze holds against the simulation but not against being placed. The fall goes on at
    // its speed: in 0.1 seconds 20 × 0.1 + 10 × 0.01 = 2.1.
    ball.object().setPosition({7, 0, 0});
    runFrames(6);
    EXPECT_THAT(ball.object().position(), IsNear(Vec3(7, -2.1f, 0), 0.05f));

    // The settings apply while their object is active, after which the default gravity is back.
    game.setActive(false);
    EXPECT_EQ(physics::gravity(), Vec3(0, -9.81f, 0));
}

TEST_F(RigidbodyTest, ACompoundNamesThePartThatTouchedAndLetsPartsOnOtherLayersThrough) {
    // Sets the Ghost layer apart from all layers, so parts on it pass through the floor.
    Object::create("game").add<PhysicsSettings>({.apart = {{"Ghost", LayerMask::all()}}});
    Witness& floorHears = addFloor().add<Witness>();
    Object& figure = Object::create("figure", {.at = {0, 3, 0}});
    figure.add<Rigidbody>({.freeze = Freeze::Rotation});
    for (const auto& [name, height] : {std::pair("head", 1.5f), {"foot", 0.5f}, {"tail", -0.5f}}) {
        figure.addChild(name, {.at = {0, height, 0}}).add<SphereCollider>();
    }
    figure.find("tail")->setLayer("Ghost");
    runSeconds(2);
    // The contact names the child whose collider touched and not the figure that carries the body.
    // The tail hangs lower but goes through without a report.
    EXPECT_THAT(floorHears.take(), ElementsAre("touch foot"));
    EXPECT_NEAR(figure.position().y, 0, 0.01f);

    figure.find("foot")->destroy();
    runSeconds(1);
    // Now the head carries the figure. Its lowest point is 1.5 - 0.5 = 1 above the origin, so the
    // origin sinks to -1.
    EXPECT_NEAR(figure.position().y, -1, 0.01f);
}

TEST_F(RigidbodyTest, ASweptBodyStopsAtAThinWallAndAKinematicOnePushesASleeper) {
    addFloor();
    Witness& wallHears = addBlock("wall", {0, 5, 10}, {10, 10, 0.05f}).add<Witness>();
    Rigidbody& cork = addBall("cork", {0, 5, 0}, {.gravity = false, .swept = true}, 0.1f);
    // This is 4 units a step, against a wall 0.05 thick; without the sweep the cork could be past
    // it between two steps.
    cork.setVelocity({0, 0, 200});
    Rigidbody& ball = addBall("ball", {20, 0.5f, 0});
    Object& pusher = addBlock("pusher", {18, 0.5f, 0}, Vec3(1));
    pusher.add<Rigidbody>({.kinematic = true});
    runSeconds(3);
    EXPECT_THAT(wallHears.take(), ElementsAre("touch cork"));
    // The wall's near face is at 9.975, and the radius of 0.1 leaves 9.875.
    EXPECT_NEAR(cork.object().position().z, 9.87f, 0.03f);

    // The push has to meet a sleeping body, or the test would not show that it wakes.
    ASSERT_TRUE(ball.isAsleep());
    for (int frame = 0; frame < 60; ++frame, runFrames()) pusher.translate({0.05f, 0, 0});
    // The pusher goes from 18 to 21, so its face is at 21.5 and the ball's centre should be near
    // 22.
    EXPECT_GT(ball.object().position().x, 21.8f);
}

TEST_F(RigidbodyTest, AHingeHoldsItsPivotAndStopsAtItsLimit) {
    Object& post = Object::create("post");
    Rigidbody& anchor = post.add<Rigidbody>({.kinematic = true});
    Object& flap = addBlock("flap", {0, 0, 1}, {1, 0.1f, 2});
    flap.add<Rigidbody>({.angularDrag = 2});
    flap.add<Joint>({.to = anchor,
                     .kind = Joint::Kind::Hinge,
                     .anchor = {0, 0, -1},
                     .axis = axis::right,
                     .lowest = -5,
                     .highest = 30});
    runSeconds(4);
    EXPECT_NEAR(flap.euler().x, 30, 2);
    // The post is kinematic and is simply moved; the joint has to bring the flap along.
    post.setPosition({0, 0.5f, 0});
    runSeconds(3);
    EXPECT_THAT(flap.toWorld({0, 0, -1}), IsNear(post.position(), 0.02f));

    // With the post gone the joint must let go, and the flap falls freely.
    post.destroy();
    runSeconds(1);
    EXPECT_LT(flap.position().y, -3);
}

TEST_F(RigidbodyTest, AToyRagdollTakesAHardHitInOnePieceAndComesToRest) {
    addFloor();
    Object& figure = Object::create("figure");
    figure.add<CharacterController>();
    // The capsule is shifted by half its length, so that the limb's origin is its socket and the
    // joint turns there. Limbs start kinematic and hold their pose until released. A parent
    // without a body, as for the trunk, gets no joint.
    const auto addLimb = [](Object& parent, Vec3 at, float radius, float length, Vec3 along) -> Object& {
        Object& limb = parent.addChild("limb", {.at = at});
        limb.add<CapsuleCollider>({.radius = radius, .height = length, .centre = along * length / 2.0f});
        limb.add<Rigidbody>({.kinematic = true, .angularDrag = 4});
        if (const auto above = parent.get<Rigidbody>()) limb.add<Joint>({.to = above, .axis = along});
        return limb;
    };
    Object& trunk = addLimb(figure, {0, 0.3f, 0}, 0.32f, 0.76f, axis::up);
    addLimb(trunk, {0, 0.6f, 0}, 0.42f, 0.84f, axis::up);
    for (float side : {-1.0f, 1.0f}) {
        addLimb(trunk, {0.33f * side, 0.5f, 0}, 0.08f, 0.35f, axis::down);
        addLimb(trunk, {0.15f * side, 0.05f, 0}, 0.1f, 0.34f, axis::down);
    }
    runFrames(3);

    std::vector<Vec3> sockets;
    // The joints should keep each limb at this place in the trunk's space, so any later distance
    // from it is a gap.
    for (Object* limb : trunk.childView()) sockets.push_back(limb->localPosition());
    for (const Ref<Rigidbody>& body : figure.getAllInChildren<Rigidbody>()) {
        body->setKinematic(false);
        // A common push with a random part of up to 10 for each body, which pulls the limbs in
        // different directions.
        body->addImpulse(Vec3(8, 6, 0) + Random::insideSphere() * 10.0f);
    }
    float widestGap = 0;
    for (int frame = 0; frame < 600; ++frame) {
        runFrames();
        for (int i = 0; i < trunk.childCount(); ++i) {
            // Taken in each of the 600 frames, because a joint may open for a moment during the
            // hit and close again.
            widestGap = std::max(widestGap, glm::distance(trunk.child(i).localPosition(), sockets[i]));
        }
    }
    EXPECT_LT(widestGap, 0.15f);
    EXPECT_GT(trunk.position().x, 3);
    EXPECT_NEAR(trunk.position().y, 0.3f, 0.25f);
    EXPECT_TRUE(trunk.get<Rigidbody>()->isAsleep());
}

TEST_F(RigidbodyTest, ABodyIsDrawnMovingEvenlyWhileLogicSeesItsSteps) {
    Rigidbody& ball = addBall("ball", {}, {.gravity = false});
    ball.setVelocity({6, 0, 0});
    runFrames(2);
    float last = physics::shownPosition(ball.object()).x;
    for (int frame = 0; frame < 12; ++frame) {
        runFrames();
        const Vec3 logical = ball.object().position();
        const Vec3 followed = physics::shownPosition(ball.object());
        // The exchange returns the previous position and stores the new one. At 6 units a second a
        // frame is worth 6 / 60 = 0.1, whereas a physics step is 0.12.
        EXPECT_NEAR(followed.x - std::exchange(last, followed.x), 0.1f, 1e-3f);
        // While drawing, the object stands at the shown position. Afterwards it must be back at
        // exactly the logical one, or drawing would alter the simulation.
        service<DrawHooks>().beforeFrame();
        EXPECT_EQ(ball.object().position(), followed);
        service<DrawHooks>().afterFrame();
        EXPECT_EQ(ball.object().position(), logical);
    }
}

TEST_F(RigidbodyTest, WhatIsNotFiniteIsRefusedAndLeavesEachBodyWhereItWas) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    // Finite by itself, but the product of two exceeds the range of a float and becomes infinite.
    constexpr float kHuge = 1e30f;
    addFloor();
    Rigidbody& ball = addBall("ball", {0, 0.5f, 0});
    Object& box = addBlock("box", {-3, 0.5f, 0}, Vec3(1));
    Object& walker = Object::create("walker", {.at = {3, 1, 0}});
    CharacterController& legs = walker.add<CharacterController>({.radius = 0.4f, .height = 2});
    Object& giant = Object::create("giant", {.scale = Vec3(kHuge)});
    runSeconds(1);

    // Each fault goes with the name of the object that the error has to mention.
    const std::pair<std::string_view, std::function<void()>> faults[] = {
        {"ball",
         [&] {
             ball.object().setPosition({kEndless, 0, 0});
         }},
        {"ball",
         [&] {
             ball.object().setPosition({0, NAN, 0});
         }},
        {"ball", [&] { ball.object().setLocalRotation(Quat(1, NAN, 0, 0)); }},
        {"ball", [&] { ball.object().setLocalScale(NAN); }},
        {"ball",
         [&] {
             ball.setVelocity({NAN, 0, 0});
         }},
        {"ball",
         [&] {
             ball.setAngularVelocity({0, kEndless, 0});
         }},
        {"ball",
         [&] {
             ball.addForce({0, 0, -kEndless}, ForceMode::Impulse);
         }},
        {"ball",
         [&] {
             ball.addTorque({NAN, 0, 0});
         }},
        {"box",
         [&] {
             box.get<BoxCollider>()->setSize({kEndless, 1, 1});
         }},
        {"box",
         [&] {
             // Scale and size are both accepted numbers; their product is what overflows.
             box.setLocalScale({1, kHuge, 1}), box.get<BoxCollider>()->setSize({1, kHuge, 1});
         }},
        {"walker",
         [&] {
             legs.move({NAN, 0, 0});
         }},
        {"walker", [&] { legs.setSize(kEndless, 2); }},
        {"ball",
         [&] {
             // The overflow arises in the world position, 1e30 times the giant's scale.
             ball.object().setParent(giant), ball.object().setLocalPosition({kHuge, 0, 0});
         }},
    };
    for (int i = 0; const auto& [name, fault] : faults) {
        // Several faults share a name, so the index tells which one failed.
        SCOPED_TRACE(i++);
        fault();
        runFrames(10);
        EXPECT_THAT(takeErrors(),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr(name))));
        // After each fault, all three objects must still be found by a ray straight down at their
        // old places, so a bad value may neither move them nor upset the queries.
        EXPECT_EQ(physics::raycast({{0, 5, 0}, axis::down}).value().object().name, "ball");
        EXPECT_EQ(physics::raycast({{-3, 5, 0}, axis::down}).value().object().name, "box");
        EXPECT_EQ(physics::raycast({{3, 5, 0}, axis::down}).value().object().name, "walker");
    }
}

}  // namespace
}  // namespace engine
