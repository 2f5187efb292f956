#include "shell/util/eye_standoff.h"

#include "engine/physics/collider.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using EyeStandoffTest = WorldTest;

Object& wallAt(float z) {
    Object& wall = Object::create("Wall", {.at = {0, 0, z}});
    wall.add<BoxCollider>({.size = {4, 4, 0.2f}});
    return wall;
}

/// An eye on a pivot at the origin that keeps 1 from what is ahead.
EyeStandoff& eyeOnAPivot() {
    auto& standoff = Object::create("Pivot").addChild("Eye").add<EyeStandoff>();
    standoff.keep = 1;
    return standoff;
}

TEST_F(EyeStandoffTest, TheEyeDrawsBackFromAWallAheadWithinItsReachAndNotIntoOneBehind) {
    auto& standoff = eyeOnAPivot();
    Object& eye = standoff.object();
    standoff.reach = 0.6f;
    runFrames(60);
    EXPECT_NEAR(eye.localPosition().z, 0, 1e-4f) << "in the open it stays at the pivot";

    Object& ahead = wallAt(0.6f);  // its face is 0.5 away
    runFrames(60);
    EXPECT_NEAR(eye.localPosition().z, -0.5f, 0.01f) << "it keeps 1 from the face";

    ahead.setPosition({0, 0, 0.2f});
    runFrames(60);
    EXPECT_NEAR(eye.localPosition().z, -0.6f, 0.01f) << "but goes back no further than its reach";

    wallAt(-0.5f);  // a face 0.4 behind
    runFrames(60);
    EXPECT_NEAR(eye.localPosition().z, -0.25f, 0.01f) << "and stays clear of what is behind";

    ahead.destroy();
    runFrames(60);
    EXPECT_NEAR(eye.localPosition().z, 0, 0.01f) << "back in the open it comes forward";
}

TEST_F(EyeStandoffTest, WithASideKeepTheEyeStandsOffAWallBesideOrBehindButNotBetweenTwo) {
    auto& standoff = eyeOnAPivot();
    Object& eye = standoff.object();
    Object& pivot = *eye.parent();
    standoff.sideKeep = 1;
    Object& right = Object::create("Right", {.at = {0.4f, 0, 0}});  // its face 0.3 to the right of the pivot
    right.add<BoxCollider>({.size = {0.2f, 4, 4}});
    runFrames(60);
    EXPECT_NEAR(eye.localPosition().x, -0.7f, 0.01f) << "it keeps 1 from the face beside, which the view misses";
    EXPECT_NEAR(eye.localPosition().z, 0, 0.01f);

    pivot.setEuler({0, 180, 0});  // turned about, the wall is on its left
    runFrames(60);
    EXPECT_NEAR(eye.position().x, -0.7f, 0.01f) << "turned, it stays off the same wall";

    Object& left = Object::create("Left", {.at = {-0.4f, 0, 0}});
    left.add<BoxCollider>({.size = {0.2f, 4, 4}});
    runFrames(60);
    EXPECT_NEAR(eye.position().x, 0, 0.01f) << "between two walls as near it stays in the middle";
}

TEST_F(EyeStandoffTest, WithASpeedTheEyeGlidesToItsPlaceNoFasterThanThat) {
    auto& standoff = eyeOnAPivot();
    Object& eye = standoff.object();
    standoff.reach = 0.8f;
    standoff.sideKeep = 1;
    standoff.speed = 2;
    runFrames(10);
    const auto fastestOver = [&](int frames) {
        float fastest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 was = eye.position();
            runFrames(1);
            fastest = std::max(fastest, glm::distance(eye.position(), was) / Time::delta());
        }
        return fastest;
    };
    // A wall comes up ahead, 0.2 off: the eye would draw back 0.8.
    Object& ahead = wallAt(0.3f);
    EXPECT_LT(fastestOver(120), 2.01f) << "it sprang back";
    EXPECT_NEAR(eye.localPosition().z, -0.8f, 0.01f) << "yet it gets there";
    // The wall goes and one stands beside instead: it comes forward and stands 0.7 aside, both at that pace.
    ahead.destroy();
    Object& right = Object::create("Right", {.at = {0.4f, 0, 0}});
    right.add<BoxCollider>({.size = {0.2f, 4, 4}});
    EXPECT_LT(fastestOver(120), 2 * std::sqrt(2.0f) + 0.01f) << "it sprang aside";
    EXPECT_NEAR(eye.localPosition().x, -0.7f, 0.01f);
    EXPECT_NEAR(eye.localPosition().z, 0, 0.01f);
}

}  // namespace
}  // namespace funfair
