/*
 * Checks rays, sweeps and overlap queries against colliders placed at known distances, and the
 * touch input that depends on them. The tests change poses, layers or activity and then query
 * without running a frame in between, so answers must reflect the present state. One test compares
 * the search with a plain loop over the colliders' bounds. Counting bodies and asking questions
 * must also not start the simulation by itself.
 */
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/playground.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using QueryTest = WorldTest;

// Keeps the order of the result, which the tests compare. The colliders must still exist.
std::vector<std::string> namesOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->object().name);
    return names;
}

TEST_F(QueryTest, EveryShapeIsHitWhereItIsNowAndSkippedFromInside) {
    // Each shape reaches 0.5 towards the ray once it is turned, so doubled in size they share a
    // front at z = 19 and one set of numbers serves them all.
    const std::pair<const char*, void (*)(Object&)> shapes[] = {
        {"box", [](Object& o) { o.add<BoxCollider>(); }},
        {"sphere", [](Object& o) { o.add<SphereCollider>(); }},
        {"capsule side", [](Object& o) { o.add<CapsuleCollider>(); }},
        {"capsule tip", [](Object& o) { o.add<CapsuleCollider>({.radius = 0.2f, .height = 1, .along = Axis::X}); }},
        {"hull", [](Object& o) { o.add<MeshCollider>({.mesh = CollisionMesh::cylinder(0.5f, 1, 200)}); }},
    };
    for (const auto& [name, build] : shapes) {
        SCOPED_TRACE(name);
        Object& target = Object::create("target");
        build(target);
        // The target is still at the origin, behind the ray. Asking here also makes sure that the
        // later change of pose is picked up after a query has already run.
        EXPECT_FALSE(physics::raycast({{0, 0, 9}, axis::forward}));
        target.setLocalPose({.at = {0, 0, 20}, .turn = {0, 90, 0}, .scale = {-2, 2, 2}});

        // The direction has length 7, yet the distance must come out as 10 in world units.
        const auto hit = physics::raycast({{0, 0, 9}, {0, 0, 7}});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10, 1e-3f);
        EXPECT_THAT(hit->normal, IsNear(axis::back, 0.02f));
        // The sphere's surface is 0.5 ahead of its centre, hence 10 - 0.5.
        EXPECT_NEAR(physics::sphereCast({{0, 0, 9}, axis::forward}, 0.5f).value().distance, 9.5f, 1e-3f);
        EXPECT_FALSE(physics::raycast({{0, 0, 9}, axis::forward}, 9.9f));
        EXPECT_FALSE(physics::raycast({{0, 0, 9}, axis::back}));
        EXPECT_FALSE(physics::raycast({{0, 0, 19.5f}, axis::forward}));
        // From 18.8 the sphere already reaches 19.3, past the front at 19, and a shape overlapped
        // at the start is not a hit.
        EXPECT_FALSE(physics::sphereCast({{0, 0, 18.8f}, axis::forward}, 0.5f));
        EXPECT_EQ(physics::overlapSphere({0, 0, 20}, 0.1f).size(), 1u);
        // The vector is the full edge length: this box ends at 19.1, just inside the target, and
        // the next at 18.9, just short of it.
        EXPECT_EQ(physics::overlapBox({0, 0, 18.6f}, Vec3(1)).size(), 1u);
        EXPECT_THAT(physics::overlapBox({0, 0, 18.4f}, Vec3(1)), IsEmpty());

        target.setLocalScale(0);
        // At scale 0 the collider must vanish and not fail.
        EXPECT_FALSE(physics::raycast({{0.1f, 0, 9}, axis::forward}));
        target.setActive(false);
    }
}

TEST_F(QueryTest, FiltersChooseByLayerAndTrigger) {
    addBlock("hidden", {0, 0, 2}, Vec3(1)).setLayer(Layer::ignoreRays());
    Object::create("zone", {.at = {0, 0, 4}}).add<BoxCollider>({.trigger = true});
    addBlock("rock", {0, 0, 6}, Vec3(1));
    addBlock("wall", {0, 0, 8}, Vec3(1)).setLayer("Obstacle");
    const auto seen = [](QueryFilter filter) { return physics::raycast({}, 100, filter).value().object().name; };
    // By default triggers are hit, while the layer that ignores rays is passed over.
    EXPECT_EQ(seen({}), "zone");
    EXPECT_EQ(seen(QueryFilter().solidOnly()), "rock");
    EXPECT_EQ(seen(LayerMask{"Obstacle"}), "wall");
    EXPECT_EQ(seen(LayerMask::all()), "hidden");
    // Hits are sorted by distance, so the last is the farthest.
    EXPECT_EQ(physics::raycastAll({}).back().object().name, "wall");
    EXPECT_THAT(namesOf(physics::overlapSphere({0, 0, 7}, 10)), ElementsAre("zone", "rock", "wall"));
    // A direction of zero length finds nothing, even with the zone just ahead.
    EXPECT_FALSE(physics::raycast({{0, 0, 3}, Vec3(0)}));
}

TEST_F(QueryTest, ARayFromFeetThatStandExactlyOnTheFloorFindsIt) {
    addFloor();
    Object::create("walker").add<CharacterController>();
    // The ray starts at the walker's own feet, but the answer has to be the floor.
    EXPECT_EQ(physics::raycast({{}, axis::down}, 0.2f).value().object().name, "floor");
}

TEST_F(QueryTest, TheSearchAgreesWithTheBoundsOfEveryColliderAsTheyMoveAndGo) {
    std::vector<Ref<Object>> blocks;
    // Integer division makes 10 rows of 20. At 0.8 wide, the blocks start with gaps of 0.2.
    for (int i = 0; i < 200; ++i) blocks.emplace_back(addBlock("block", {i % 20, 0, i / 20}, Vec3(0.8f)));
    for (int round = 0; round < 100; ++round) {
        Random::pick(blocks)->translate(Random::insideSphere() * 3.0f);
        Random::pick(blocks)->setActive(round % 2 == 0);
        const Vec3 centre(Random::range(0, 20), 0, Random::range(0, 10));
        // Clamping the centre to the bounds gives the nearest point of the block. This is exact
        // because the blocks are cubes that are never turned.
        const auto reaches = [&](const Ref<Object>& block) {
            const Bounds bounds = block->get<Collider>()->bounds();
            return block->isActive() && glm::distance(glm::clamp(centre, bounds.min, bounds.max), centre) <= 2;
        };
        ASSERT_EQ(std::ssize(physics::overlapSphere(centre, 2)), std::ranges::count_if(blocks, reaches));
    }
}

TEST_F(QueryTest, CountingAndAskingStartNothing) {
    EXPECT_EQ(physics::bodyCount(), 0);
    EXPECT_FALSE(physics::raycast({}));
    // The two questions above must not have hooked the simulation into the frame.
    EXPECT_FALSE(world.phase(Phase::Physics).hasListeners());
    Object& ball = addBall("ball", {}).object();
    EXPECT_EQ(physics::bodyCount(), 2);
    ball.destroy();
    runFrames();
    EXPECT_EQ(physics::bodyCount(), 0);
}

TEST_F(QueryTest, APressGoesToTheColliderUnderTheFingerAndItsReleaseFollowsAnywhere) {
    Camera& camera = Object::create("camera").add<Camera>();
    Witness& near = addBlock("near", {1, 0, 5}, Vec3(1)).add<Witness>();
    // Twice as far along the same line from the camera, so it is hidden behind the near block.
    Witness& far = addBlock("far", {2, 0, 10}, Vec3(1)).add<Witness>();
    input_feed::press(0, camera.worldToScreen({1, 0, 5}));
    runFrames();
    EXPECT_THAT(near.take(), ElementsAre("press"));
    // The finger has left the block before it is lifted, and the release must still go to where
    // the press began.
    input_feed::move(0, {10, 10});
    input_feed::release(0);
    runFrames(2);
    EXPECT_THAT(near.take(), ElementsAre("release"));
    EXPECT_THAT(far.take(), IsEmpty());
}

}  // namespace
}  // namespace engine
