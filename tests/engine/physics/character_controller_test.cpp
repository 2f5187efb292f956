/*
 * Moves a character controller through small scenes of blocks and checks where it ends up, whether
 * it is grounded and which hits it reports. The controller goes only where a move takes it, so a
 * test supplies the downward part itself in place of gravity. Expected positions are those of the
 * walker's feet, and they include a gap of about 0.01 between the controller and what stops it.
 */
#include "support/playground.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControllerTest : public WorldTest {
protected:
    /// As the games do it: along and down in one move.
    void walk(Vec3 stride, int moves) {
        for (int i = 0; i < moves; ++i) controller.move(stride + axis::down * 0.1f);
    }

    // Must stay above the controller, because members are initialised in the order of declaration.
    Object& walker = Object::create("walker");
    CharacterController& controller = walker.add<CharacterController>();
};

TEST_F(ControllerTest, CrossesTilesAtFullSpeedAndFallsOnlyWhenMovedDown) {
    for (int i = 0; i < 10; ++i) addBlock("tile", {0, -0.5f, i}, Vec3(1));
    for (int i = 0; i < 90; ++i) {
        walk({0, 0, 0.1f}, 1);
        ASSERT_TRUE(controller.isGrounded());
        // The tiles' tops are at 0. The feet may float up to about 0.02 but hardly sink, and no
        // seam between tiles may cost any of the 0.1 stride.
        ASSERT_THAT(walker.position(), IsNear(Vec3(0, 0.01f, 0.1f * (i + 1)), 0.011f));
    }
    // The tiles end at 9.5, so there is nothing underneath. Time alone must not lower the walker;
    // five moves of 0.1 then give -0.5.
    walker.setPosition({0, 0, 12});
    runSeconds(0.5);
    EXPECT_EQ(walker.position().y, 0);
    walk({}, 5);
    EXPECT_FALSE(controller.isGrounded());
    EXPECT_NEAR(walker.position().y, -0.5f, 1e-4f);
}

TEST_F(ControllerTest, SlidesAlongAWallComesToRestInACornerAndReportsEachOnce) {
    addFloor();
    addBlock("side", {2, 1, 0}, {0.02f, 2, 40});
    addBlock("end", {0, 1, 10}, {40, 2, 0.02f});
    Witness& hears = walker.add<Witness>();
    controller.move({5, -1, 5});
    // The wall's near face is at 2 - 0.01 = 1.99, and radius and gap take 0.41 of that. The
    // blocked part of the move is lost while z still gets its full 5.
    EXPECT_THAT(walker.position(), IsNear(Vec3(1.58f, 0, 5), 0.02f));
    EXPECT_THAT(hears.take(), ElementsAre("hit side", "hit floor"));

    walk({0.2f, 0, 0.2f}, 40);
    const Vec3 corner = walker.position();
    EXPECT_THAT(corner, IsNear(Vec3(1.58f, 0, 9.58f), 0.02f));
    walk({0.2f, 0, 0.2f}, 1);
    // Pushing on into the corner must not make the walker jitter.
    EXPECT_THAT(walker.position(), IsNear(corner, 1e-4f));
}

TEST_F(ControllerTest, ClimbsLowLedgesAndGentleSlopesOnly) {
    addFloor();
    // The offset is turned along with the box, so the near top edge lies on the floor at z = 2
    // whatever the angle.
    const auto ramp = [](float degrees) -> Object& {
        return addBlock("ramp", Vec3(0, 0, 2) + maths::euler(-degrees, 0, 0) * Vec3(0, -0.5f, 10), {4, 1, 20},
                        {-degrees, 0, 0});
    };
    const auto ledge = [](float height) -> Object& { return addBlock("ledge", {0, height / 2, 12}, {4, height, 20}); };
    // A surface without thickness, rising over a length of 10: height 4 is a slope of about 22
    // degrees, height 20 about 63.
    const auto sheet = [](float height) -> Object& {
        Object& object = Object::create("sheet");
        const std::vector<Vec3> corners{{-2, 0, 2}, {2, 0, 2}, {2, height, 12}, {-2, height, 12}};
        object.add<MeshCollider>({.mesh = CollisionMesh::surface(corners, {0, 1, 2, 0, 2, 3})});
        return object;
    };
    const std::tuple<Object& (*)(float), float, bool> cases[] = {
        {ledge, 0.1f, true}, {ledge, 0.28f, true}, {ledge, 0.35f, false}, {ramp, 35, true},
        {ramp, 55, false},   {sheet, 4, true},     {sheet, 20, false},
    };
    for (const auto& [build, size, passes] : cases) {
        // About 6 units either way, in 300 small moves or 20 large ones, since the outcome must
        // not depend on the step length.
        for (float stride : {0.02f, 0.3f}) {
            SCOPED_TRACE(fmt::format("size {}, stride {}", size, stride));
            Object& obstacle = build(size);
            walker.setPosition({});
            walk({0, 0, stride}, static_cast<int>(6 / stride));
            EXPECT_EQ(walker.position().z > 4, passes) << walker.position().z;
            EXPECT_EQ(walker.position().y > 0.05f, passes) << walker.position().y;
            EXPECT_TRUE(controller.isGrounded());
            // Otherwise it would stand in the way of the next obstacle.
            obstacle.setActive(false);
        }
    }
}

TEST_F(ControllerTest, IsStoppedByOtherWalkersButNotByTriggersOrWhatItCarries) {
    addFloor();
    // This collider sits right in front of the walker and would block it if its own children
    // counted.
    walker.addChild("sword", {.at = {0, 1, 0.5f}}).add<BoxCollider>();
    Object::create("zone", {.at = {0, 1, 2}}).add<BoxCollider>({.trigger = true});
    Object::create("other", {.at = {0, 0, 5}}).add<CharacterController>();
    walk({0, 0, 0.1f}, 80);
    // The walkers meet at a distance of 0.81, two radii and the gap.
    EXPECT_THAT(walker.position(), IsNear(Vec3(0, 0, 4.19f), 0.02f));

    controller.setEnabled(false);
    controller.move({0, 0, -1});
    EXPECT_NEAR(walker.position().z, 4.19f, 0.02f);
}

TEST_F(ControllerTest, GetsOutOfWhatItWasPutIn) {
    Object::create("stage", {.at = {0, -0.5f, 0}}).add<MeshCollider>({.mesh = CollisionMesh::cylinder(10, 1)});
    // Sunk 0.3 into the stage, whose top is at 0. A single move must lift it out, although the
    // move itself points down.
    walker.setPosition({1, -0.3f, 2});
    walk({}, 1);
    EXPECT_THAT(walker.position(), IsNear(Vec3(1, 0, 2), 0.02f));
    addBlock("door", {1.6f, 1, 2}, {1, 2, 1});
    walk({}, 1);
    // The door's near face is at 1.6 - 0.5 = 1.1, so the walker at x = 1 has to be pushed back by
    // about 0.3.
    EXPECT_THAT(walker.position(), IsNear(Vec3(0.7f, 0, 2), 0.02f));
}

}  // namespace
}  // namespace engine
