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
    look.add<MeshRenderer>({.mesh = Mesh::quad(), .tint = Colour(1, 1, 1, 0.5f)});
    return prop.add<SeeThrough>();
}

TEST_F(ClearSightTest, APropBetweenTheCameraAndItsTargetFadesAndComesBackOnceOutOfTheWay) {
    Object& runner = Object::create("Runner", {.at = {0, 0, 10}});
    auto& sight = Object::create("Camera").add<ClearSight>();
    sight.target = runner;
    SeeThrough& between = propAt({0, 0, 5});
    SeeThrough& beside = propAt({3, 0, 5});
    SeeThrough& behind = propAt({0, 0, 11});
    runFrames(60);
    const auto alphas = [](const SeeThrough& prop) {
        std::vector<float> found;
        for (const auto& renderer : prop.object().getAllInChildren<MeshRenderer>()) found.push_back(renderer->tint.a);
        return found;
    };
    EXPECT_THAT(alphas(between), testing::ElementsAre(between.fadedAlpha, between.fadedAlpha * 0.5f));
    EXPECT_FALSE(beside.isFaded());
    EXPECT_FALSE(behind.isFaded()) << "the runner stands in front of it";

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
    Object& runner = Object::create("Runner", {.at = {0, 20, 10}});
    Object& eye = Object::create("Camera");
    eye.add<Camera>({.cullingMask = ~LayerMask{Layer("Map")}});
    eye.add<ClearSight>().target = runner;
    runFrames(30);
    EXPECT_FALSE(wardrobe.isFaded()) << "the mark is not in the way";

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

TEST_F(ClearSightTest, AnEyeWithoutATargetFadesOnlyWhatItComesNearTo) {
    Object& eye = Object::create("Eye");
    eye.add<ClearSight>().nearReach = 0.4f;
    SeeThrough& toy = propAt({0, 0, 2});
    runFrames(30);
    EXPECT_FALSE(toy.isFaded());

    eye.setPosition({0, 0, 1.7f});  // 0.3 from it
    runFrames(30);
    EXPECT_TRUE(toy.isFaded());
}

}  // namespace
}  // namespace funfair
