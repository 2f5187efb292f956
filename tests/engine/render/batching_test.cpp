/*
 * Checks how few draw calls and triangles the renderer gets by with, and that sharing them does
 * not change the picture. A test fills the level with squares or small meshes, shoot() draws one
 * frame and returns its counts, and at() reads the colour found at a point of the world. Counts
 * are given on top of kBareCalls, which the shot costs by itself. Where building matters, a lazy
 * mesh writes down each Detail it is asked for, so a test can tell what was culled, chosen or
 * built twice.
 */
#include <dlfcn.h>

#include "engine/render/static_scenery.h"
#include "stage.h"

namespace engine {
namespace {

using colours::black, colours::green, colours::red, colours::white;

class Batching : public StageTest {
protected:
    Batching() { level.add<Environment>({.sun = {.shadowStrength = 0}}); }
};

// A palette that counts how often it is asked for its matrices, which shows whether a figure out
// of sight costs any posing. The span it returns points into the component itself.
struct Waver : BonePalette {
    std::array<Mat4, 2> matrices;
    int asked = 0;

    std::span<const Mat4> boneMatrices() override {
        ++asked;
        return matrices;
    }
};

TEST_F(Batching, CopiesInAnyColourShareACallAndHiddenOnesCostNothing) {
    // Every third square, from i = 0, is green at x = -1; the others are red at x = 0 and 1. Each
    // lies one unit behind the one before, so the nearest of each column is what shows.
    for (int i = 0; i < 300; ++i) addSquare(level, {.at = {i % 3 - 1, 0, i}}, flat(i % 3 ? red : green));
    // From here to the clear one, each square has its own reason not to be drawn: beside the view,
    // behind the camera, disabled, inactive, fully transparent.
    addSquare(level, {.at = {9, 0, 0}}, flat());
    addSquare(level, {.at = {0, 0, -11}}, flat());
    addSquare(level, {}, flat()).setEnabled(false);
    addSquare(level, {}, flat()).object().setActive(false);
    addSquare(level, {}, flat(colours::clear));
    addSquare(level, {.at = {0, 4, 400}}, makeMaterial({.colour = kBlue, .unlit = true, .fogged = false}));

    const DrawStats stats = shoot();
    // One call for all the flat squares, whatever their colour, and one for the square whose
    // material takes no fog.
    EXPECT_EQ(stats.drawCalls, kBareCalls + 2);
    // 300 squares and the blue one make 301, at two triangles each 602.
    EXPECT_EQ(stats.triangles, kBareCalls + 602);
    EXPECT_THAT(at({-1, 0, 0}), Shows(green));
    EXPECT_THAT(at({1, 0, 0}), Shows(red));
    EXPECT_THAT(at({0, 4, 0}), Shows(kBlue));
}

TEST_F(Batching, FiguresShareACallWithTheirOwnPosesAndTints) {
    MeshData data = Mesh::quad()->data();
    // The first quad becomes the head: it follows bone 1 and ignores the renderer's tint, so it
    // stays white. The quad appended next is the body, which takes the tint and stays put.
    for (Vertex& face : data.vertices) face.bone = 1, face.tint = 0;
    data.append(Mesh::quad()->data());
    const MeshPtr mesh = Mesh::from(data);
    const auto addFigure = [&](float x, Colour tint, float headHeight) -> Waver& {
        Object& figure = level.addChild("Figure", {.at = {x, 0, 0}});
        auto& pose = figure.add<Waver>();
        // Matrices are stored by column, so [1][3] is the translation of bone 1.
        pose.matrices[1][3].y = headHeight;
        figure.add<MeshRenderer>({.mesh = mesh, .material = flat(), .tint = tint, .bones = pose});
        return pose;
    };
    addFigure(-2, red, 1);
    addFigure(2, green, -1);
    const Waver& unseen = addFigure(30, green, 1);

    EXPECT_EQ(shoot().drawCalls, kBareCalls + 1);
    EXPECT_THAT(at({-2, 0, 0}), Shows(red));
    EXPECT_THAT(at({-2, 1, 0}), Shows(white));
    EXPECT_THAT(at({2, 0, 0}), Shows(green));
    // The second figure's head hangs at -1. White here would mean that it was drawn with the first
    // one's pose.
    EXPECT_THAT(at({2, 1, 0}), Shows(black));
    EXPECT_THAT(at({2, -1, 0}), Shows(white));
    EXPECT_EQ(unseen.asked, 0);
}

TEST_F(Batching, OnlyTheVersionsThatAreSeenAreBuilt) {
    std::vector<Detail> built;
    // The bounds are handed over separately, so the mesh can be culled without being built.
    const MeshPtr mesh = Mesh::lazy(Mesh::quad()->bounds(), [&](Detail detail) {
        built.push_back(detail);
        return Mesh::quad()->data();
    });
    Object& thing = level.addChild("Thing", {.at = {50, 0, 0}});
    thing.add<MeshRenderer>({.mesh = mesh});
    shoot();
    EXPECT_THAT(built, testing::IsEmpty());

    thing.setPosition({0, 0, 0});
    shoot();
    thing.setLocalScale(14);
    shoot(Tier::Low);
    shoot(Tier::High);
    // One version for each shot: Far at its own size, Medium once it is 14 times as large on the
    // low tier, Fine for the same size on the high tier.
    EXPECT_THAT(built, testing::ElementsAre(Detail::Far, Detail::Medium, Detail::Fine));

    built.clear();
    thing.get<MeshRenderer>()->finest = Detail::Coarse;
    shoot(Tier::High);
    EXPECT_THAT(built, testing::ElementsAre(Detail::Coarse)) << "no finer than it asks for, however near";
}

TEST_F(Batching, MergedSceneryLooksTheSameAndLetsGoOfWhatChanges) {
    Object& scenery = level.addChild("Scenery");
    std::vector<Ref<MeshRenderer>> props;
    for (int i = 0; i < 6; ++i) {
        // The heights run from -5 to 5 in steps of 2, and every second prop is mirrored, so
        // merging has to keep the winding of both kinds right.
        props.push_back(addSquare(scenery, {.at = {0, i * 2 - 5, 0}, .scale = {i % 2 ? -1 : 1, 1, 1}}, flat()));
        // A mesh of its own for each prop keeps them from sharing a call as copies, hence the six
        // calls below.
        props.back()->mesh = Mesh::from(Mesh::quad()->data());
        props.back()->tint = red;
    }
    EXPECT_EQ(shoot().drawCalls, kBareCalls + 6);
    const Image apart = shot.image;
    auto& merger = scenery.add<StaticScenery>();
    EXPECT_EQ(shoot().drawCalls, kBareCalls + 1);
    EXPECT_TRUE(shot.image == apart);

    scenery.setPosition({2, 0, 0});
    EXPECT_EQ(shoot().drawCalls, kBareCalls + 1);

    props[0]->object().translate({-4, 0, 0});
    props[1]->object().setActive(false);
    props[2]->object().destroy();
    props[3]->material->colour = black;
    runFrames();
    // One call for the two props still merged, one for the prop that moved and one for the prop
    // whose material changed; the hidden and the destroyed one cost nothing.
    EXPECT_EQ(shoot().drawCalls, kBareCalls + 3);
    EXPECT_THAT(at({-2, -5, 0}), Shows(red));
    for (float y : {-5, -3, -1, 1}) EXPECT_THAT(at({2, y, 0}), Shows(black)) << y;
    EXPECT_THAT(at({2, 3, 0}), Shows(red));

    merger.setEnabled(false);
    // With merging off, the four props that are left are drawn one by one.
    EXPECT_EQ(shoot().drawCalls, kBareCalls + 4);
}

TEST_F(Batching, MergedThingsAreCulledAndGivenTheirDetailOneByOne) {
    std::vector<Detail> built;
    const MeshPtr mesh = Mesh::lazy(Mesh::quad()->bounds(), [&](Detail detail) {
        built.push_back(detail);
        return Mesh::quad()->data();
    });
    Object& scenery = level.addChild("Scenery");
    scenery.add<StaticScenery>();
    const Pose outOfSight{.at = {12, 0, 0}, .scale = Vec3(4)};
    const Pose turnedAway{.at = {0, 3, 0}, .turn = {0, 180, 0}};
    const Pose speck{.at = {0, -3, 0}, .scale = Vec3(0.01f)};
    for (const Pose& pose : {Pose{}, outOfSight, turnedAway, speck}) addSquare(scenery, pose, flat(red)).mesh = mesh;
    // Only the plain pose counts. The others are beside the view, seen from behind or too small to
    // be worth drawing, and must not bring their triangles along just because they are merged.
    EXPECT_EQ(shoot().triangles, kBareCalls + 2);
    EXPECT_THAT(built, testing::ElementsAre(Detail::Far));

    // The vertices of what comes into sight join those that the driver already has.
    scenery.setPosition({-12, 0, 0});
    EXPECT_EQ(shoot().triangles, kBareCalls + 2);
    // The square that came into view is four times as large, so it gets a finer version than the
    // first one did.
    EXPECT_THAT(built, testing::ElementsAre(Detail::Far, Detail::Coarse));
    EXPECT_THAT(at({1.5f, 1.5f, 0}), Shows(red));

    // Turning the whole group swaps the fronts and backs: the square that was turned away now
    // shows and the plain one vanishes.
    scenery.setLocalRotation(maths::euler(0, 180, 0));
    scenery.setPosition({0, 0, 0});
    shoot();
    EXPECT_THAT(at({0, 3, 0}), Shows(red));
    EXPECT_THAT(at({0, 0, 0}), Shows(black));
}

TEST_F(Batching, MergedSceneryKeepsWhatTheDriverHasAsItGrowsAndWhileItIsOutOfSightForLong) {
    // Its vertices are only in the driver once it has them.
    Object& scenery = level.addChild("Scenery");
    scenery.add<StaticScenery>();
    addSquare(scenery, {}, flat(red));
    addSquare(scenery, {.at = {6, 0, 0}}, flat(green));
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red));
    EXPECT_THAT(at({6, 0, 0}), Shows(black)) << "out of sight";

    camera.object().setPosition({3, 0, -10});
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red)) << "the first vertices, kept as the pool grew";
    EXPECT_THAT(at({6, 0, 0}), Shows(green));

    camera.object().setPosition({100, 0, -10});
    runFrames(200);
    // This shot sees empty space, after 200 frames without any shot. Neither may cost the merged
    // vertices, as the next shot draws both squares.
    shoot();
    camera.object().setPosition({3, 0, -10});
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red));
    EXPECT_THAT(at({6, 0, 0}), Shows(green));
}

TEST_F(Batching, OwnMaterialLeavesTheSharedOneAlone) {
    const MaterialPtr shared = flat(red);
    auto& square = addSquare(level, {}, shared);
    // The first call makes a copy that is equal but lives elsewhere; later calls return that same
    // copy.
    Material& own = square.ownMaterial();
    EXPECT_EQ(own, *shared);
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(&square.ownMaterial(), &own);
}

TEST_F(Batching, NoDriverIsLoadedUntilAShotIsTaken) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    const auto isLoaded = [] { return dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    if (isLoaded()) GTEST_SKIP() << "an earlier test of this process has drawn";
    addSquare(level, {}, makeMaterial({.texture = Texture::portrait(8, 8, [](Object&) {})}));
    runFrames(3);
    EXPECT_FALSE(isLoaded());
    shoot();
    EXPECT_TRUE(isLoaded());
}

}  // namespace
}  // namespace engine
