/*
 * Checks single steps of runTowards, which moves and turns an object and returns whether it has
 * arrived, and of chase, which drives a CharacterController towards a target.
 */
#include "shell/util/walking.h"

#include "engine/physics/collider.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using Walking = WorldTest;

TEST_F(Walking, ARunTurnsPartWayAsItGoesAndLandsExactlyOnItsPoint) {
    Object& runner = Object::create("Runner");
    // The point is 5 units away, so a step of 2 falls short, and one of 10 would overshoot the 3
    // that remain unless it is cut to land on the point.
    const Vec3 point(3, 0, 4);
    EXPECT_FALSE(runTowards(runner, point, 2, 0.5f));
    EXPECT_NEAR(glm::length(runner.position()), 2, 1e-5f);
    const float turned = maths::angleBetween(Quat(1, 0, 0, 0), runner.rotation());
    const float facing = maths::angleBetween(Quat(1, 0, 0, 0), maths::lookRotation(point));
    EXPECT_NEAR(turned, facing / 2, 0.5f) << "half of the turn towards the point";
    EXPECT_TRUE(runTowards(runner, point, 10, 0.5f));
    EXPECT_EQ(runner.position(), point);
}

TEST_F(Walking, AChaserKeepsToTheGroundAndFacesItsTargetOverIt) {
    Object& walker = Object::create("Walker");
    auto& controller = walker.add<CharacterController>();
    runFrames(1);
    chase(controller, {0, 30, 10}, 60, false);
    EXPECT_NEAR(walker.position().y, 0, 1e-4f) << "the target's height does not lift it";
    EXPECT_GT(walker.position().z, 0.5f);
    EXPECT_NEAR(walker.forward().z, 1, 1e-4f);

    const Vec3 at = walker.position();
    // A target straight overhead leaves no direction along the ground, and normalising that zero
    // vector would spoil the position.
    chase(controller, at + Vec3(0, 5, 0), 60, false);
    EXPECT_EQ(walker.position(), at) << "right over its target it stands";
}

}  // namespace
}  // namespace funfair
