#include "shell/util/follow_camera.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "shell/level/level_life.h"
#include "shell/util/clear_sight.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

class FollowCameraTest : public WorldTest {
protected:
    /// A camera that starts on its goal, beside a runner that then runs along +z at 4 units a second for `seconds`.
    FollowCamera& race(FollowCamera::Following following, float seconds) {
        Object& runner = Object::create("Runner");
        FollowCamera& camera = Object::create("Camera").add<FollowCamera>();
        camera.target = runner;
        camera.offset = kOffset;
        camera.trail.lag = Vec3(0.2f);
        camera.following = following;
        camera.object().setPosition(kOffset);
        for (float t = 0; t < seconds; t += Time::delta()) {
            runner.setPosition(runner.position() + Vec3(0, 0, 4 * Time::delta()));
            runFrames(1);
        }
        return camera;
    }

    static constexpr Vec3 kOffset{0, 6, -8};
};

TEST_F(FollowCameraTest, ItTrailsItsTargetAtTheOffsetWithALagThatDoesNotGrow) {
    const FollowCamera& camera = race(FollowCamera::Following::Always, 3);
    const Vec3 behind = camera.goal() - camera.object().position();
    EXPECT_NEAR(behind.x, 0, 1e-4f);
    EXPECT_NEAR(behind.y, 0, 1e-4f);
    // A spring that closes in about 0.2 s runs about 0.2 s behind a steady runner: 0.8 units.
    EXPECT_NEAR(behind.z, 0.8f, 0.1f);
}

TEST_F(FollowCameraTest, ItStaysPutWhenOffAndWhenNoLevelIsPlayed) {
    for (const auto following : {FollowCamera::Following::Off, FollowCamera::Following::WhilePlaying}) {
        EXPECT_EQ(race(following, 1).object().position(), kOffset);
    }
    LevelLife& level = Object::create("Hub").add<LevelLife>();
    level.start();
    EXPECT_GT(race(FollowCamera::Following::WhilePlaying, 1).object().position().z, kOffset.z + 2);
    level.decide();
    const FollowCamera& decided = race(FollowCamera::Following::WhilePlaying, 1);
    EXPECT_EQ(decided.object().position(), kOffset) << "the end's view stays put";
}

TEST_F(FollowCameraTest, AGameThatStepsItItselfMovesItOnlyThen) {
    FollowCamera& camera = race(FollowCamera::Following::Off, 0.5f);
    camera.step();
    EXPECT_GT(camera.object().position().z, kOffset.z);
}

/// A wall across z, from the floor up to `height`, its near face at `z`.
Object& wallAt(float z, float height) {
    Object& wall = Object::create("Wall", {.at = {0, height / 2, z - 0.1f}});
    wall.add<BoxCollider>({.size = {20, height, 0.2f}});
    return wall;
}

TEST_F(FollowCameraTest, TheClearanceStopsTheBoomShortOfAWallAndNearerStillWhereALowWallWouldHideTheTarget) {
    WallClearance clearance{.radius = 0.3f, .shortest = 0.3f, .sightPoints = {Vec3(0)}};
    const Vec3 back(0, 0, -1);
    EXPECT_FLOAT_EQ(clearance.reach(Vec3(0), back, 8, Vec3(0)), 8) << "in the open the boom is whole";

    Object& tall = wallAt(-5, 20);
    EXPECT_NEAR(clearance.reach(Vec3(0), back, 8, Vec3(0)), 4.7f, 0.05f) << "short of the wall by the radius";
    tall.setPosition({0, 10, -0.1f});
    EXPECT_FLOAT_EQ(clearance.reach(Vec3(0), back, 8, Vec3(0)), clearance.shortest) << "never shorter";
    tall.destroy();
    runFrames(1);

    // The boom runs from over the target's head, clear over a wall 1.5 high that stands 2 behind the target's feet,
    // which it hides from the camera at the boom's end: the camera comes in until the line from it to the feet passes
    // over the wall.
    const Vec3 pivot(0, 2, 0);
    const Vec3 up = glm::normalize(Vec3(0, 0.25f, -1));
    wallAt(-2, 1.5f);
    const float reach = clearance.reach(pivot, up, 8, Vec3(0));
    const Vec3 eye = pivot + up * reach;
    EXPECT_NEAR(reach, 4, 0.3f);
    EXPECT_TRUE(clearance.seesTarget(eye, Vec3(0)));
    EXPECT_FALSE(clearance.seesTarget(pivot + up * (reach + 0.1f), Vec3(0))) << "and no nearer than it must";
}

TEST_F(FollowCameraTest, TheClearancePassesAPropThatFadesOutOfTheWay) {
    WallClearance clearance;
    Object& wardrobe = wallAt(-3, 20);
    wardrobe.add<SeeThrough>();
    EXPECT_FLOAT_EQ(clearance.reach(Vec3(0), {0, 0, -1}, 8, Vec3(0)), 8);
    wallAt(-6, 20);
    EXPECT_NEAR(clearance.reach(Vec3(0), {0, 0, -1}, 8, Vec3(0)), 5.7f, 0.05f) << "but not a wall behind it";
}

TEST_F(FollowCameraTest, AWallThatComesBetweenPullsTheCameraInAtOnceAndItTrailsBackOnceItIsGone) {
    Object& runner = Object::create("Runner");
    FollowCamera& camera = Object::create("Camera", {.at = kOffset}).add<FollowCamera>();
    camera.target = runner;
    camera.offset = kOffset;
    camera.trail.lag = Vec3(0.5f);
    camera.following = FollowCamera::Following::Always;
    camera.clearance = WallClearance{};
    runFrames(5);
    Object& wall = wallAt(-4, 20);
    runFrames(1);
    EXPECT_GT(camera.object().position().z, -4) << "not for a frame beyond the wall";
    EXPECT_LT(glm::distance(camera.object().position(), camera.goal()), 1e-3f);
    wall.destroy();
    runFrames(1);
    EXPECT_GT(camera.object().position().z, -4.5f) << "back out with its lag";
    runFrames(120);
    EXPECT_NEAR(camera.object().position().z, kOffset.z, 0.05f);
}

}  // namespace
}  // namespace funfair
