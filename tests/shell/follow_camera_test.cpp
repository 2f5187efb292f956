#include "shell/util/follow_camera.h"

#include "shell/level/level_life.h"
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

}  // namespace
}  // namespace funfair
