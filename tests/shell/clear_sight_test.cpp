/*
 * Sets props, targets and an eye at known points and checks which props turn faint. Each test lets
 * frames run between a change of the scene and its check, since fading is done over frames and a
 * check made at once would read the state before the change. Most scenes look along z from the
 * origin, so whether a prop is in the way can be worked out from its x and y at its depth.
 */
#include "shell/util/clear_sight.h"

#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using ClearSightTest = WorldTest;

/// A unit square across the view that may be seen through, with two looks of their own alphas.
SeeThrough& propAt(Vec3 at) {
    Object& prop = Object::create("Prop", {.at = at});
    prop.add<MeshRenderer>({.mesh = Mesh::quad()});
    Object& look = prop.addChild("Look");
    // This look starts half transparent, so a fade that gave all the looks one alpha, instead of
    // scaling each, would be noticed.
    look.add<MeshRenderer>({.mesh = Mesh::quad(), .tint = Colour(1, 1, 1, 0.5f)});
    return prop.add<SeeThrough>();
}

TEST_F(ClearSightTest, APropBetweenTheCameraAndItsTargetFadesAndComesBackOnceOutOfTheWay) {
    Object& runner = Object::create("Runner", {.at = {0, 0, 10}});
    auto& sight = Object::create("Camera").add<ClearSight>();
    sight.target = runner;
    // The line of sight runs along z from 0 to 10. This prop lies on it, the next stands 3 to the
    // side, and the last is past the runner at 11.
    SeeThrough& between = propAt({0, 0, 5});
    SeeThrough& beside = propAt({3, 0, 5});
    SeeThrough& behind = propAt({0, 0, 11});
    runFrames(60);
    const auto alphas = [](const SeeThrough& prop) {
        std::vector<float> found;
        for (const auto& renderer : prop.object().getAllInChildren<MeshRenderer>()) found.push_back(renderer->tint.a);
        return found;
    };
    // The child began at 0.5, so it ends at half of what the prop's own look fades to.
    EXPECT_THAT(alphas(between), testing::ElementsAre(between.fadedAlpha, between.fadedAlpha * 0.5f));
    EXPECT_FALSE(beside.isFaded());
    EXPECT_FALSE(behind.isFaded()) << "the runner stands in front of it";

    // Raised by 3, the unit square no longer reaches the line of sight.
    between.object().setPosition({0, 3, 5});
    runFrames(60);
    EXPECT_THAT(alphas(between), testing::ElementsAre(1, 0.5f)) << "each look back to its own alpha";
}

TEST_F(ClearSightTest, OnlyWhatTheCameraShowsCountsOrFades) {
    SeeThrough& wardrobe = propAt({0, 0, 5});
    // Its mark on a map, drawn by another camera, far over the line of sight.
    Object& mark = wardrobe.object().addChild("Mark", {.at = {0, 30, 0}});
    mark.setLayer(Layer("Map"));
    auto& markRenderer = mark.add<MeshRenderer>({.mesh = Mesh::quad()});
    // At z 5 the line of sight is at height 10, between the prop at 0 and its mark at 30. Bounds
    // that took in both would count as in the way.
    Object& runner = Object::create("Runner", {.at = {0, 20, 10}});
    Object& eye = Object::create("Camera");
    // Leaves the mark's layer out of what this camera draws, which is what keeps the mark out of
    // both the test for hiding and the fade.
    eye.add<Camera>({.cullingMask = ~LayerMask{Layer("Map")}});
    eye.add<ClearSight>().target = runner;
    runFrames(30);
    EXPECT_FALSE(wardrobe.isFaded()) << "the mark is not in the way";

    // The line of sight now passes straight through the prop.
    runner.setPosition({0, 0, 10});
    runFrames(30);
    EXPECT_TRUE(wardrobe.isFaded());
    EXPECT_EQ(markRenderer.tint.a, 1) << "nor does it fade with the wardrobe";
}

TEST_F(ClearSightTest, ThePropThatHoldsTheTargetIsNotInItsWay) {
    SeeThrough& wardrobe = propAt({0, 0, 10});
    Object& runner = Object::create("Runner", {.at = {0, 0, 10}});
    auto& sight = Object::create("Camera").add<ClearSight>();
    sight.target = runner;
    runFrames(30);
    EXPECT_FALSE(wardrobe.isFaded());
}

// Two portals, say, each wherever the player put it; one not yet put out is nowhere to be seen.
TEST_F(ClearSightTest, APropFadesWhileItHidesAnyOfWhatElseMustStayInView) {
    Object& left = Object::create("Left", {.at = {-3, 0, 10}});
    Object& right = Object::create("Right", {.at = {3, 0, 10}});
    auto& sight = Object::create("Camera").add<ClearSight>();
    sight.alsoInView = {left, right};
    // At half the depth, the lines to the two objects pass x -1.5 and 1.5. These two props each
    // cover one of them, and the third, in the middle, covers neither.
    SeeThrough& beforeLeft = propAt({-1.5f, 0, 5});
    SeeThrough& beforeRight = propAt({1.5f, 0, 5});
    SeeThrough& between = propAt({0, 0, 5});
    runFrames(30);
    EXPECT_TRUE(beforeLeft.isFaded());
    EXPECT_TRUE(beforeRight.isFaded());
    EXPECT_FALSE(between.isFaded());

    // An inactive object needs no clear view, so the prop before it comes back while the other
    // stays faint.
    right.setActive(false);
    runFrames(30);
    EXPECT_FALSE(beforeRight.isFaded());
    EXPECT_TRUE(beforeLeft.isFaded());
}

TEST_F(ClearSightTest, AnEyeWithoutATargetFadesOnlyWhatItComesNearTo) {
    Object& eye = Object::create("Eye");
    // With no target there is no line of sight to clear, and distance alone decides: the toy at 2
    // is beyond the reach of 0.4.
    eye.add<ClearSight>().nearReach = 0.4f;
    SeeThrough& toy = propAt({0, 0, 2});
    runFrames(30);
    EXPECT_FALSE(toy.isFaded());

    eye.setPosition({0, 0, 1.7f});  // 0.3 from it
    runFrames(30);
    EXPECT_TRUE(toy.isFaded());
}

TEST_F(ClearSightTest, WhatHidesTheTargetFadesByHowItHides) {
    // The runner stands within each prop's box, or just behind it on the line of sight.
    struct Case {
        SeeThrough::Hiding hiding;
        Vec3 runner;
        bool isFaded;
    };
    const Case cases[] = {
        {SeeThrough::Hiding::WhenBetween, {0, 0, 10}, false},         // a wardrobe it hides in
        {SeeThrough::Hiding::WhenBetweenOrWithin, {0, 0, 10}, true},  // a gantry it passes through
        {SeeThrough::Hiding::WhenBetweenOrWithin, {0, 0, 10.5f}, true},
        {SeeThrough::Hiding::Never, {0, 0, 10.5f}, false},  // a hazard to watch
    };
    for (const Case& test : cases) {
        SeeThrough& prop = propAt({0, 0, 10});
        prop.hiding = test.hiding;
        Object& runner = Object::create("Runner", {.at = test.runner});
        auto& sight = Object::create("Camera").add<ClearSight>();
        sight.target = runner;
        runFrames(30);
        EXPECT_EQ(prop.isFaded(), test.isFaded) << static_cast<int>(test.hiding) << " " << test.runner.z;
        // The next case puts its prop at the same point, so this scene has to be gone first, and
        // the frame lets that happen.
        prop.object().destroy();
        runner.destroy();
        sight.object().destroy();
        runFrames(1);
    }
}

TEST_F(ClearSightTest, BeyondTheNearReachAPropFadesTheLessTheFurtherItIsUpToWhereItIsSolid) {
    Object& eye = Object::create("Eye");
    auto& sight = eye.add<ClearSight>();
    sight.nearReach = 1;
    sight.solidBeyond = 3;
    SeeThrough& gantry = propAt({0, 0, 0});
    // Even a prop that never fades for hiding a target still fades by nearness.
    gantry.hiding = SeeThrough::Hiding::Never;
    const MeshRenderer& look = *gantry.object().get<MeshRenderer>();
    std::vector<float> alphas;
    // The first stop is within the near reach of 1 and the last beyond 3, where the exact ends are
    // expected. The two between need only rise in order.
    for (const float distance : {0.5f, 1.5f, 2.5f, 3.5f}) {
        eye.setPosition({0, 0, -distance});
        runFrames(60);
        alphas.push_back(look.tint.a);
    }
    EXPECT_EQ(alphas[0], gantry.fadedAlpha);
    EXPECT_GT(alphas[1], alphas[0]);
    EXPECT_GT(alphas[2], alphas[1]);
    EXPECT_LT(alphas[2], 1);
    EXPECT_EQ(alphas[3], 1);
}

}  // namespace
}  // namespace funfair
