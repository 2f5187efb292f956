/*
 * Draws small scenes off the screen and checks the colours that come out, along with what the
 * renderer builds, keeps and gives back to do so. A test adds squares, sprites, cameras or an
 * Environment to the level, calls shoot(), and reads the picture by world point with at() or by
 * pixel from shot.image. Counters inside mesh builders, painters and portraits show when content
 * is made and whether it is made again. Tests of giving back run 200 frames with the thing out of
 * sight, which is long enough for its copy on the GPU to go. Hooks from DrawHooks reveal the order
 * and size of the passes.
 */
#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "stage.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using colours::black, colours::green, colours::red, colours::white;

class Picture : public StageTest {};
// Each TEST_P of this class runs once per tier listed below and hands its tier to shoot().
class EachTier : public StageTest, public testing::WithParamInterface<Tier> {};
INSTANTIATE_TEST_SUITE_P(Picture, EachTier, testing::Values(Tier::High, Tier::Low));

/// The screen colour of `surface` under some linear light.
Colour lit(Colour surface, Vec3 light) {
    // Light multiplies linear colours, while surface is a screen colour. Raising the light to 1 /
    // 2.2 lets the two be multiplied directly: half the light gives a gain of about 0.73.
    const Vec3 gain = glm::pow(light, Vec3(1 / 2.2f));
    return surface * Colour{gain.r, gain.g, gain.b};
}

TEST_P(EachTier, ShowsTheFrontsOfTheNearestThingsWhereTheCameraSaysTheyAre) {
    camera.orthographic = false;
    addSquare(level, {.at = {2, 3, 0}}, flat(red));
    // Larger and one unit further away, so it shows as a frame around the red square and must not
    // cover it.
    addSquare(level, {.at = {2, 3, 1}, .scale = Vec3(3)}, flat(green));
    addSquare(level, {.at = {-2, 0, 0}, .turn = {0, 180, 0}}, flat(red));
    addSquare(level, {.at = {0, 0, 0}, .turn = {0, 180, 0}}, makeMaterial({.unlit = true, .doubleSided = true}));
    addSquare(level, {.at = {-2, -3, 0}, .scale = {-1, 1, 1}}, flat(kBlue));
    // Scaled to nothing, it must leave no pixel behind.
    addSquare(level, {.at = {2, -3, 0}, .scale = Vec3(0)}, flat(red));
    shoot(GetParam());

    // Read by a fixed pixel and not through at(), which ties the projection to an actual place in
    // the image.
    EXPECT_THAT(shot.image.at(73, 38), Shows(red));
    EXPECT_THAT(at({2, 3, 0}), Shows(red));
    EXPECT_THAT(at({1, 2, 1}), Shows(green));
    EXPECT_THAT(at({-2, 0, 0}), Shows(black)) << "a back";
    EXPECT_THAT(at({0, 0, 0}), Shows(white)) << "a double-sided back";
    EXPECT_THAT(at({-2, -3, 0}), Shows(kBlue)) << "a mirrored front";
    EXPECT_THAT(at({2, -3, 0}), Shows(black));
}

TEST_P(EachTier, SurfacesAFewCentimetresApartKeepTheirOrderAsFarAwayAsALevelReaches) {
    // The depth kept for each pixel is coarsest far away: a mat on a floor or a sign on a wall must not flicker.
    camera.orthographic = false;
    level.add<Environment>({.fog = {.enabled = false}});
    struct Case {
        float distance;
        float apart;
    };
    for (const auto& [distance, apart] : {Case{10, 0.01f}, Case{20, 0.05f}, Case{40, 0.2f}}) {
        // The camera stands at z = -10, so this puts the pair at exactly the distance wanted. The
        // squares grow with it and look equally large in each case.
        Object& pair = level.addChild("Pair", {.at = {0, 0, distance - 10}});
        addSquare(pair, {.scale = Vec3(distance)}, flat(red));
        addSquare(pair, {.at = {0, 0, -apart}, .scale = Vec3(distance / 2)}, flat(green));
        shoot(GetParam());
        EXPECT_THAT(shot.image.at(kWidth / 2, kHeight / 2), Shows(green)) << distance;
        // Fifty pixels off the centre is beyond the green square, which is half as large, but
        // still on the red one.
        EXPECT_THAT(shot.image.at(kWidth / 2, kHeight / 2 + 50), Shows(red)) << distance;
        pair.destroy();
        runFrames(1);
    }
}

TEST_P(EachTier, AMatLaidOnAFloorSeenFromAboveAndAfarStaysWhole) {
    // As a game's camera sees its arena: a painted court, a rug or a pool's water a few millimetres above the ground.
    camera.orthographic = false;
    camera.object().setLocalPose({.at = {0, 9, -12}, .turn = {35, 0, 0}});
    level.add<Environment>({.fog = {.enabled = false}});
    const auto flatBothSides = [](Colour colour) {
        return makeMaterial({.colour = colour, .unlit = true, .doubleSided = true});
    };
    // Turned by 90 degrees, the squares lie flat and face up. The upper one reaches from z = -5 to
    // 25, so all the samples below, from -2 to 22, fall on it.
    addSquare(level, {.at = {0, 0, 10}, .turn = {90, 0, 0}, .scale = Vec3(60)}, flatBothSides(red));
    addSquare(level, {.at = {0, 0.004f, 10}, .turn = {90, 0, 0}, .scale = Vec3(30)}, flatBothSides(green));
    shoot(GetParam());
    int torn = 0;
    // Counts the samples where the lower sheet comes through, so a failure tells how badly the mat
    // is torn and not just that it is.
    for (float z = -2; z <= 22; z += 0.5f) torn += testing::Value(at({0, 0.004f, z}), Shows(green)) ? 0 : 1;
    EXPECT_EQ(torn, 0);
}

TEST_P(EachTier, ShadowsLeaveOnlyTheAmbientLight) {
    camera.object().setLocalPose({.at = {0, 10, 0}, .turn = {90, 0, 0}});
    // This sun moves a shadow one unit along x for each unit of height: the square at (-2, 3, 3)
    // darkens the ground at (1, 0, 3).
    auto& air = level.add<Environment>({.sun = {.direction = {1, -1, 0}}});
    const Colour sand = Colour::hex(0xd0b080);
    addSquare(level, {.turn = {90, 0, 0}, .scale = Vec3(30)}, makeMaterial({.colour = sand}));
    addSquare(level, {.at = {-2, 3, 3}, .turn = {90, 0, 0}, .scale = Vec3(2)}, nullptr);
    addSquare(level, {.at = {-2, 3, -3}, .turn = {90, 0, 0}, .scale = Vec3(2)}, nullptr).castsShadow = false;
    // Beside the view, but nine units up, so its shadow falls on the middle of the picture.
    // Culling by what the camera sees would lose it.
    addSquare(level, {.at = {-9, 9, 0}, .turn = {90, 0, 0}, .scale = Vec3(2)}, nullptr);
    shoot(GetParam());

    // The ground faces straight up, so of the ambient light it gets the sky's share alone.
    const Colour sunny = lit(sand, air.ambient.sky + air.sun.light);
    EXPECT_THAT(at({1, 0, 3}), Shows(lit(sand, air.ambient.sky)));
    EXPECT_THAT(at({0, 0, 0}), Shows(lit(sand, air.ambient.sky))) << "the shadow of something out of sight";
    EXPECT_THAT(at({1, 0, -3}), Shows(sunny));
    EXPECT_THAT(at({3, 0, 6}), Shows(sunny));

    air.sun.shadowStrength = 0;
    shoot(GetParam());
    EXPECT_THAT(at({1, 0, 3}), Shows(sunny));
}

TEST_P(EachTier, ShadowsFallInTheRightPlaceNearAndFarUnderAnySun) {
    camera.orthographic = false;
    camera.object().setLocalPose({.at = {0, 12, -6}, .turn = {40, 0, 0}});
    auto& air = level.add<Environment>({.fog = {.enabled = false}});
    addSquare(level, {.turn = {90, 0, 0}, .scale = Vec3(200)}, makeMaterial({.colour = white.darker(0.2f)}));
    constexpr std::array kDistances{0.0f, 8.0f, 24.0f};
    for (float z : kDistances) addSquare(level, {.at = {0, 4, z}, .turn = {90, 0, 0}, .scale = Vec3(2)}, flat(red));

    for (Vec3 direction : {Vec3(0, -1, 0), Vec3(0.3f, -1, 0.3f), Vec3(-0.2f, -1, -0.2f)}) {
        air.sun.direction = direction;
        shoot(GetParam());
        for (float z : kDistances) {
            // The directions all have y = -1, so four times the direction leads from a square at
            // height 4 down to the ground. With (0.3, -1, 0.3) and z = 8 that is (1.2, 0, 9.2).
            const Vec3 middle = Vec3(0, 4, z) + direction * 4.0f;
            EXPECT_THAT(at(middle), Shows(lit(white.darker(0.2f), air.ambient.sky))) << z;
            // The shadow reaches one unit from its middle, so 1.8 to the side is sunlit again. A
            // shadow that is shifted or too wide fails here.
            EXPECT_GT(at(middle + Vec3(direction.x > 0 ? -1.8f : 1.8f, 0, 0)).r, 200) << z;
        }
    }
}

TEST_P(EachTier, SmoothsEdges) {
    // Turned slightly, so that its edges run across the pixel rows and leave many pixels partly
    // covered.
    addSquare(level, {.turn = {0, 0, 10}, .scale = Vec3(5)}, flat());
    shoot(GetParam());
    // Neither near black nor near white: such greys appear only where an edge was smoothed.
    EXPECT_GT(std::ranges::count_if(shot.image.pixels(), [](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; }),
              50);
}

TEST_P(EachTier, AStillCameraLaysItsPictureAgainUntouchedByACameraThatFillsASmallerTexture) {
    // Red all over, but for the edges of a turned square in the middle.
    addSquare(level, {.scale = Vec3(40)}, flat(red));
    addSquare(level, {.at = {0, 0, -1}, .turn = {0, 0, 30}, .scale = Vec3(4)}, flat(green));
    // Its mask is empty, so it paints nothing but its blue background, into the small texture.
    camera.object().add<Camera>(
        {.cullingMask = {}, .backdrop = Backdrop::Colour, .background = kBlue, .target = Texture::forCamera(32, 32)});
    camera.still = true;
    shoot(GetParam());
    // Copied, because the next shoot() replaces shot.
    const Shot painted = shot;
    // Laid again, whole, after the film was painted: as a window draws after it lost its pixels.
    shoot(GetParam());
    EXPECT_THAT(shot.image.at(2, kHeight - 3), Shows(red)) << "the corner where the film was painted";
    EXPECT_TRUE(std::ranges::equal(shot.image.pixels(), painted.image.pixels()));
}

TEST_F(Picture, SkyAndFogLeaveWithTheirLevel) {
    camera.orthographic = false;
    camera.backdrop = Backdrop::Sky;
    Object& night = Object::create("Night");
    // Level with the fog's middle: the squares are 10 away, and (10 - 5) / (15 - 5) leaves them
    // half fogged.
    night.add<Environment>({.sky = {red, green, kBlue}, .fog = {.colour = black, .start = 5, .end = 15}});
    addSquare(level, {.at = {-2, 2, 0}}, flat());
    addSquare(level, {.at = {2, 2, 0}}, makeMaterial({.unlit = true, .fogged = false}));
    shoot();
    EXPECT_THAT(at({0, 5, 0}), Shows(red));
    // The horizon colour blends into those above and below, so it is only required to be nearly
    // pure green.
    EXPECT_GT(at({0, 0, 0}).g, 240);
    EXPECT_THAT(at({0, -5, 0}), Shows(kBlue));
    EXPECT_THAT(at({-2, 2, 0}), Shows(white.darker(0.5f)));
    EXPECT_THAT(at({2, 2, 0}), Shows(white));

    // With the only Environment inactive, the default sky comes back and the fog is gone.
    night.setActive(false);
    shoot();
    EXPECT_THAT(at({0, 5, 0}), Shows(Sky().top));
    EXPECT_THAT(at({-2, 2, 0}), Shows(white));
}

TEST_F(Picture, BlendsByOrderAndThenFromFarToNear) {
    const auto pair = [&](float y, Material near, Material far) {
        near.unlit = far.unlit = true;
        // The near square is added first, which is the wrong order for blending, so the picture is
        // right only if the renderer sorts.
        addSquare(level, {.at = {0, y, 0}}, makeMaterial(near));
        addSquare(level, {.at = {0, y, 1}}, makeMaterial(far));
    };
    pair(0, {.colour = red.withAlpha(0.5f)}, {.colour = green.withAlpha(0.5f)});
    pair(2, {.colour = red.withAlpha(0.5f)}, {.colour = green.withAlpha(0.5f), .order = 1});
    pair(4, {.colour = red, .blend = Blend::Additive}, {.colour = green});
    pair(-2, {.colour = red}, {.colour = green.withAlpha(0.5f)});
    pair(-4, {.colour = red}, {.colour = green, .onTop = true});
    shoot();
    // Half green over black gives (0, 0.5, 0); half red over that gives (0.5, 0.25, 0).
    EXPECT_THAT(at({0, 0, 0}), Shows(Colour{0.5f, 0.25f, 0}));
    // The higher order puts the far green last although it lies behind: (0.5, 0, 0) becomes (0.25,
    // 0.5, 0).
    EXPECT_THAT(at({0, 2, 0}), Shows(Colour{0.25f, 0.5f, 0}));
    EXPECT_THAT(at({0, 4, 0}), Shows(Colour{1, 1, 0}));
    // The opaque red in front hides the transparent square, which still has to respect depth.
    EXPECT_THAT(at({0, -2, 0}), Shows(red));
    // onTop lifts the far square over the nearer one.
    EXPECT_THAT(at({0, -4, 0}), Shows(green));
}

TEST_F(Picture, AFadedMeshThatFadesWholeShowsOnlyItsNearestFaces) {
    // One mesh of a near red square and, drawn after it, a far green one behind it: a wall's dark rim under its top.
    const auto square = [](float z, Colour colour) {
        MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            data.vertices.push_back({.position = Vec3(uv - 0.5f, z), .normal = axis::back, .colour = colour});
        }
        return data;
    };
    MeshData layered = square(0, red);
    layered.append(square(1, green));
    const MeshPtr mesh = Mesh::from(std::move(layered));
    for (const auto& [x, whole] : {std::pair(-2.0f, false), std::pair(2.0f, true)}) {
        level.addChild("Faded", {.at = {x, 0, 0}})
            .add<MeshRenderer>({.mesh = mesh,
                                .material = flat(),
                                .tint = white.withAlpha(0.5f),
                                .castsShadow = false,
                                .fadesWhole = whole});
    }
    shoot();
    EXPECT_THAT(at({2, 0, 0}), Shows(Colour{0.5f, 0, 0})) << "only the near face, over the backdrop";
    // Red gives (0.5, 0, 0) first, then the green behind it is blended over: (0.25, 0.5, 0).
    EXPECT_THAT(at({-2, 0, 0}), Shows(Colour{0.25f, 0.5f, 0})) << "the far face drawn over the near one";
}

TEST_F(Picture, TexturesStandUprightScrollAndArePaintedOnceWhenFirstSeen) {
    int paintings = 0;
    const Sprite flag = Texture::painted(16, 16, [&](Image& image) {
        ++paintings;
        image.fillRect({{0, 0}, {16, 16}}, green);
        // Image rows count from the top, so the red quarter is the upper left one on the square
        // too.
        image.fillRect({{0, 0}, {8, 8}}, red);
    });
    flag->repeats = true;
    auto& square =
        addSquare(level, {.at = {50, 0, 0}, .scale = Vec3(4)}, makeMaterial({.texture = flag, .unlit = true}));
    shoot();
    EXPECT_EQ(paintings, 0);

    square.object().setPosition({0, 0, 0});
    shoot();
    EXPECT_THAT(at({-1, 1, 0}), Shows(red));
    EXPECT_THAT(at({-1, -1, 0}), Shows(green));

    // The two whole turns fall away because the texture repeats. The half that remains brings the
    // red quarter to the right side.
    square.material->textureOffset = {2.5f, 0};
    shoot();
    EXPECT_THAT(at({1, 1, 0}), Shows(red));
    EXPECT_EQ(paintings, 1);

    // The GPU has the pixels, so they were freed; asked for, they are painted again.
    EXPECT_EQ(flag->image().at(0, 0), Pixel::from(red));
    EXPECT_EQ(paintings, 2);
}

TEST_F(Picture, LinesAndBillboardsFaceTheCameraAndRunTimeMeshesChange) {
    level.addChild("Line").add<LineRenderer>({.points = {{-3, 5, 0}, {3, 5, 4}}, .width = 1, .colour = red});
    // Turned edge-on, it would be invisible if it did not face the camera by itself. The card two
    // lines below is turned the same way without that and must not show.
    level.addChild("Sign", {.turn = {0, 90, 0}})
        .add<SpriteRenderer>({.colour = green, .size = {4, 1}, .billboard = true});
    level.addChild("Card", {.at = {0, 2, 0}, .turn = {0, 90, 0}}).add<SpriteRenderer>();
    // Starts empty; set() gives it a new shape on each round, and the old place must be black
    // afterwards.
    const MeshPtr cone = Mesh::from();
    level.add<MeshRenderer>({.mesh = cone, .material = flat(kBlue)});
    for (float x : {-3.0f, 3.0f}) {
        MeshData data;
        // The negative scale mirrors the quad, so append() has to keep its front facing the
        // camera.
        data.append(Mesh::quad()->data(), maths::compose({x, -4, 0}, {}, {-1, 1, 1}));
        cone->set(data);
        shoot();
        EXPECT_THAT(at({x, -4, 0}), Shows(kBlue));
        EXPECT_THAT(at({-x, -4, 0}), Shows(black));
    }
    // The line is one unit wide around y = 5, so it covers 4.5 to 5.5.
    EXPECT_THAT(at({2, 5.3f, 0}), Shows(red));
    EXPECT_THAT(at({2, 5.8f, 0}), Shows(black));
    EXPECT_THAT(at({1.7f, 0, 0}), Shows(green));
    EXPECT_THAT(at({0.2f, 2, 0}), Shows(black));
}

TEST_F(Picture, AMeshAndAPortraitThatWereOutOfSightForLongShowAgain) {
    const MeshPtr shape = Mesh::from();
    Object& thing = level.addChild("Shape");
    thing.add<MeshRenderer>({.mesh = shape, .material = flat(kBlue)});
    MeshData data;
    data.append(Mesh::quad()->data(), maths::compose({2, 0, 0}, {}, {-1, 1, 1}));
    // This shape came from set() and has no builder to run again, so the mesh itself must still
    // have it when the GPU copy is gone.
    shape->set(data);
    int builds = 0;
    const Sprite icon = Texture::portrait(32, 32, [&](Object& root) {
        ++builds;
        // A portrait looks from the other side than the level's camera, so a square has to be
        // turned round to show it its front.
        addSquare(root, {.turn = {0, 180, 0}}, flat(red));
    });
    thing.addChild("Icon", {.at = {-3, 0, 0}}).add<SpriteRenderer>({.sprite = icon, .size = {2, 2}});
    const auto showsBoth = [&] {
        shoot(Tier::Low);
        return at({2, 0, 0}) == Pixel::from(kBlue) && at({-3, 0, 0}) == Pixel::from(red);
    };
    ASSERT_TRUE(showsBoth());
    thing.setActive(false);
    // Long enough for their copies on the GPU to be given back.
    for (int frame = 0; frame < 200; ++frame) shoot(Tier::Low);
    thing.setActive(true);
    EXPECT_TRUE(showsBoth());
    EXPECT_EQ(builds, 2) << "the portrait was painted again";
}

TEST_F(Picture, AStillScreenKeepsThePortraitThatItShowsAndGivesBackOneThatWentOutOfSight) {
    int builds = 0;
    const Sprite icon = Texture::portrait(32, 32, [&](Object& root) {
        ++builds;
        addSquare(root, {.turn = {0, 180, 0}}, flat(red));
    });
    Object& shown = level.addChild("Icon", {.at = {-3, 0, 0}});
    shown.add<SpriteRenderer>({.sprite = icon, .size = {2, 2}});
    // As a window draws: only what changed, so that a screen that holds still draws nothing.
    const auto redraw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            headlessRenderer().redrawOffscreen(kWidth, kHeight, Tier::Low);
        }
    };
    redraw(200);
    // A change somewhere else makes the screen draw again, and the portrait's copy must still be
    // there for it.
    addSquare(level, {.at = {3, 0, 0}}, flat(kBlue));
    redraw(1);
    EXPECT_EQ(builds, 1) << "it was on the screen all along";

    // From here nothing changes on the screen for 200 frames. The copy must be given back all the
    // same, although there is no drawing to prompt it.
    shown.setActive(false);
    redraw(200);
    shown.setActive(true);
    redraw(1);
    EXPECT_EQ(builds, 2) << "its copy was given back while the screen held still";
}

TEST_F(Picture, AVersionOfAMeshThatOnlyItsOwnerKeepsIsBuiltAgainOnceItsCopyIsGivenBack) {
    int builds = 0;
    const MeshPtr kept = Mesh::lazy(Mesh::quad()->bounds(), [&](Detail) {
        ++builds;
        return Mesh::quad()->data();
    });
    const auto show = [&](Object& parent) {
        Object& thing = parent.addChild("Shape");
        thing.add<MeshRenderer>({.mesh = kept, .material = flat(kBlue)});
        return Ref<Object>(thing);
    };
    const Ref<Object> seen = show(level);
    shoot(Tier::Low);
    ASSERT_THAT(at({0, 0, 0}), Shows(kBlue));
    // Hidden but not destroyed, the renderer still refers to the mesh, and that is enough for the
    // version to be kept.
    seen->setActive(false);
    for (int frame = 0; frame < 200; ++frame) shoot(Tier::Low);
    EXPECT_EQ(builds, 1) << "a renderer still holds it";

    // Now only the variable kept holds the mesh. That does not count as use, so the copy goes and
    // the next showing builds again.
    seen->destroy();
    runFrames(1);
    for (int frame = 0; frame < 200; ++frame) shoot(Tier::Low);
    show(level);
    shoot(Tier::Low);
    EXPECT_THAT(at({0, 0, 0}), Shows(kBlue));
    EXPECT_EQ(builds, 2);
}

TEST_F(Picture, WhatOnlyAPortraitBuiltIsGivenBackOnceItIsPainted) {
    const auto counted = [](std::vector<Detail>& builds) {
        return Mesh::lazy(Mesh::quad()->bounds(), [&builds](Detail detail) {
            builds.push_back(detail);
            return Mesh::quad()->data();
        });
    };
    // The prop is kept only here, as a cache of models keeps it; the other is also shown by the level.
    std::vector<Detail> propBuilds, sharedBuilds;
    const MeshPtr prop = counted(propBuilds);
    const MeshPtr shared = counted(sharedBuilds);
    // Inactive, so it draws nothing yet; its hold on the shared mesh is what sets that one apart
    // from the prop.
    Object& elsewhere = level.addChild("Elsewhere");
    elsewhere.add<MeshRenderer>({.mesh = shared});
    elsewhere.setActive(false);
    const Sprite icon = Texture::portrait(32, 32, [&](Object& root) {
        for (const MeshPtr& mesh : {prop, shared}) {
            root.addChild("Shape", {.turn = {0, 180, 0}}).add<MeshRenderer>({.mesh = mesh, .material = flat(red)});
        }
    });
    level.addChild("Icon").add<SpriteRenderer>({.sprite = icon, .size = {2, 2}});
    shoot(Tier::Low);
    ASSERT_THAT(at({0, 0, 0}), Shows(red));

    // Asking for the version that the portrait drew shows that its vertices were given back: the GPU has them.
    const std::vector<Detail> sharedBefore = sharedBuilds;
    // Asks for the version built last. The builder runs only if the mesh no longer has those
    // vertices, so a longer list is the proof.
    const auto isBuiltAgain = [](const MeshPtr& mesh, std::vector<Detail>& builds) {
        const std::size_t before = builds.size();
        mesh->data(builds.back());
        return builds.size() > before;
    };
    EXPECT_TRUE(isBuiltAgain(prop, propBuilds)) << "given back with the portrait's scene";
    // The level's copy on the GPU is kept: showing it there builds nothing more than that question did.
    sharedBuilds = sharedBefore;
    elsewhere.setActive(true);
    shoot(Tier::Low);
    shoot(Tier::Low);
    // The level may want another detail than the portrait did, which accounts for the one extra
    // build.
    EXPECT_LE(sharedBuilds.size(), sharedBefore.size() + 1) << "built once for the level's own detail at most";
}

TEST_F(Picture, AMeshThatTheGpuHoldsIsNotBuiltAgainForEachFrame) {
    std::vector<Detail> builds;
    const MeshPtr mesh = Mesh::lazy(Mesh::quad()->bounds(), [&builds](Detail detail) {
        builds.push_back(detail);
        return Mesh::quad()->data();
    });
    level.addChild("Shape").add<MeshRenderer>({.mesh = mesh, .material = flat(red)});
    for (int frame = 0; frame < 3; ++frame) {
        shoot(Tier::Low);
        ASSERT_THAT(at({0, 0, 0}), Shows(red));
    }
    EXPECT_EQ(builds.size(), 1);
    // Its own vertices were given back once the GPU had them.
    mesh->data(builds.back());
    EXPECT_EQ(builds.size(), 2);
}

TEST_F(Picture, APictureThatOnlyAPortraitShowedIsGivenBackOnceItIsPainted) {
    const auto paintedIn = [](Colour colour, int& paintings) {
        return Texture::painted(4, 4, [colour, &paintings](Image& image) {
            ++paintings;
            image.fillRect({{0, 0}, {4, 4}}, colour);
        });
    };
    int portraitOnly = 0, shared = 0;
    const Sprite onlyInPortraits = paintedIn(red, portraitOnly);
    const Sprite alsoInLevel = paintedIn(green, shared);
    // Each call makes a new portrait of both pictures, so a second icon needs their pixels again.
    const auto addIcon = [&](Vec3 at) {
        const Sprite icon = Texture::portrait(32, 32, [&](Object& root) {
            for (const auto& [x, picture] : {std::pair{-0.5f, onlyInPortraits}, std::pair{0.5f, alsoInLevel}}) {
                addSquare(root, {.at = {x, 0, 0}, .turn = {0, 180, 0}},
                          makeMaterial({.texture = picture, .unlit = true}));
            }
        });
        level.addChild("Icon", {.at = at}).add<SpriteRenderer>({.sprite = icon, .size = {2, 2}});
    };
    // The level shows this picture directly, which must keep it on the GPU after the portrait is
    // painted.
    addSquare(level, {.at = {3, 0, 0}}, makeMaterial({.texture = alsoInLevel, .unlit = true}));
    addIcon({-3, 0, 0});
    shoot(Tier::Low);
    ASSERT_EQ(portraitOnly, 1);
    ASSERT_EQ(shared, 1);

    addIcon({0, 3, 0});
    shoot(Tier::Low);
    EXPECT_EQ(portraitOnly, 2) << "given back once the first portrait was painted";
    EXPECT_EQ(shared, 1) << "the level shows it";
}

TEST_F(Picture, CamerasStackByDepthAndFillTexturesFirst) {
    const Sprite film = Texture::forCamera(32, 32);
    Object& eye = camera.object();
    // Draws only the layer Over and has no backdrop, so the main camera's picture stays around
    // what it adds.
    eye.add<Camera>(
        {.orthographic = true, .orthographicSize = 8, .depth = 1, .cullingMask = {"Over"}, .backdrop = Backdrop::None});
    // Lowest in depth, yet drawn last: overInterface puts it after everything, in the bottom tenth
    // of the screen.
    eye.add<Camera>({.depth = -2,
                     .overInterface = true,
                     .cullingMask = {},
                     .backdrop = Backdrop::Colour,
                     .background = white,
                     .viewport = {{0, 0}, {1, 0.1f}}});
    // Despite the highest depth this one comes first, because the main camera shows the texture
    // that it fills.
    eye.add<Camera>({.depth = 9, .cullingMask = {}, .backdrop = Backdrop::Colour, .background = kBlue, .target = film});
    camera.cullingMask = ~LayerMask{"Over"};
    addSquare(level, {.scale = Vec3(4)}, makeMaterial({.texture = film, .unlit = true}));
    // Further away than the film, but drawn by the later camera, so it still ends up in front.
    addSquare(level, {.at = {0, 0, 5}}, flat(red)).object().setLayer("Over");

    struct Spy : Service {
        std::vector<float> turns;
        // A pass without a camera is noted as -1, a depth that none of the cameras here has.
        void note(const DrawPass& pass) { turns.push_back(pass.camera ? pass.camera->depth : -1); }
    };
    service<DrawHooks>().afterCamera.add(&service<Spy>(), &Spy::note);
    service<DrawHooks>().overScreen.add(&service<Spy>(), &Spy::note);
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red));
    EXPECT_THAT(at({1.5f, 0, 0}), Shows(kBlue));
    EXPECT_THAT(at({0, -7.5f, 0}), Shows(white));
    // The film, the main camera, the layer on top, the pass over the screen, and last the camera
    // above the interface.
    EXPECT_THAT(service<Spy>().turns, testing::ElementsAre(9, 0, 1, -1, -2));
}

TEST_F(Picture, ACamerasPictureThatNothingShowsOrFillsIsGivenBackAndFilledAgainWhenItsCameraComesBack) {
    const Sprite film = Texture::forCamera(32, 32);
    Object& filming = level.addChild("Filming");
    filming.add<Camera>(
        {.depth = 9, .cullingMask = {}, .backdrop = Backdrop::Colour, .background = kBlue, .target = film});
    Object& screen = addSquare(level, {.scale = Vec3(4)}, makeMaterial({.texture = film, .unlit = true})).object();
    shoot();
    ASSERT_THAT(at({0, 0, 0}), Shows(kBlue));

    // As a hidden panel's live view: its camera goes with it.
    screen.setActive(false);
    filming.setActive(false);
    for (int frame = 0; frame < 200; ++frame) shoot(Tier::Low);
    // The screen returns before its camera does, so nothing has filled the film again: old blue
    // here would mean that the copy had been kept.
    screen.setActive(true);
    shoot();
    EXPECT_THAT(at({0, 0, 0}), testing::Not(Shows(kBlue))) << "its copy on the GPU was kept";

    filming.setActive(true);
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(kBlue));
}

TEST_F(Picture, ACameraShowsWhatIsOnItsLayersAsLayersChangeAndThingsAreAddedHiddenOrDestroyed) {
    const Layer stage("Stage");
    camera.cullingMask = stage;
    MeshRenderer& left = addSquare(level, {.at = {-3, 0, 0}}, flat(red));
    MeshRenderer& right = addSquare(level, {.at = {3, 0, 0}}, flat(green));
    left.object().setLayer(stage);
    shoot();
    EXPECT_THAT(at({-3, 0, 0}), Shows(red));
    EXPECT_THAT(at({3, 0, 0}), Shows(black));

    right.object().setLayer(stage);
    // One square joins the layer as the other leaves it, between two shots, so both changes must
    // reach the camera together.
    left.object().setLayer(Layer());
    shoot();
    EXPECT_THAT(at({-3, 0, 0}), Shows(black));
    EXPECT_THAT(at({3, 0, 0}), Shows(green));

    Object& holder = level.addChild("Holder");
    holder.setLayer(stage);
    // Added after its parent changed layer, it shows, so a new child takes over the layer of its
    // parent.
    addSquare(holder, {.at = {0, 4, 0}}, flat(white));
    right.setEnabled(false);
    shoot();
    EXPECT_THAT(at({0, 4, 0}), Shows(white));
    EXPECT_THAT(at({3, 0, 0}), Shows(black));

    right.setEnabled(true);
    holder.destroy();
    runFrames(1);
    shoot();
    EXPECT_THAT(at({0, 4, 0}), Shows(black));
    EXPECT_THAT(at({3, 0, 0}), Shows(green));
}

TEST_F(Picture, WhatNoCameraCoversShowsTheRenderersBlank) {
    camera.viewport = {{0, 0}, {0.5f, 1}};
    camera.background = red;
    headlessRenderer().blank = kBlue;
    shoot();
    // Put back before the checks, so that the blue does not carry over to later shots.
    headlessRenderer().blank = black;
    EXPECT_THAT(shot.image.at(kWidth / 4, kHeight / 2), Shows(red));
    EXPECT_THAT(shot.image.at(kWidth * 3 / 4, kHeight / 2), Shows(kBlue));
}

TEST_F(Picture, APortraitIsFramedDrawnOnceAndLeavesNoTrace) {
    // Fails the test if it is created like an ordinary component: a portrait's scene must not run
    // callbacks.
    struct Tattler : Component {
        void onCreate() override { ADD_FAILURE() << "a callback ran in a portrait"; }
    };
    int builds = 0;
    const Sprite icon = Texture::portrait(64, 64, [&](Object& root) {
        ++builds;
        // Draws a random number while the portrait is built, to prove below that the game's own
        // stream does not move.
        Random::value();
        root.add<Tattler>();
        // Tiny, far from the origin and standing on a corner. Only a portrait that finds and
        // frames its content fills the icon with it.
        addSquare(root, {.at = {40, 7, 0}, .turn = {0, 180, 45}, .scale = Vec3(0.1f)}, flat(red));
    });
    camera.background = kBlue;
    level.add<SpriteRenderer>({.sprite = icon, .size = {8, 8}});
    level.addChild("Near", {.at = {0, 6, -1}}).add<SpriteRenderer>({.sprite = Texture::fromImage(Image(1, 1, green))});
    // A copy of the stream as it stands. If the portrait used up any of the shared one, the two
    // would differ at the end.
    RandomStream luck = Random::stream();
    const int objects = world.objectCount();

    const DrawStats first = shoot();
    const Image firstImage = shot.image;
    EXPECT_THAT(at({0, 2.5f, 0}), Shows(red));
    // A corner of the icon, outside the diamond: the portrait's ground is clear and the level's
    // background comes through.
    EXPECT_THAT(at({3, 3, 0}), Shows(kBlue));
    EXPECT_THAT(at({0, 6, 0}), Shows(green));
    // The first shot also painted the portrait, but its count leaves that out, so it equals the
    // second.
    EXPECT_EQ(shoot().drawCalls, first.drawCalls);
    EXPECT_TRUE(shot.image == firstImage);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_EQ(Random::stream().bits(), luck.bits());
}

TEST_F(Picture, APortraitThatFollowsTheScreenIsPaintedAtTheSizeThatTheScreenShowsIt) {
    // Shown far larger than the screen would show its own size, its edge between red and blue is as blurred as the
    // few pixels that it was painted at.
    const auto blendedPixels = [&](bool follows) {
        const Sprite icon = Texture::portrait(64, 64, [](Object& root) {
            addSquare(root, {.at = {-0.5f, 0, 0}, .turn = {0, 180, 0}}, flat(red));
            addSquare(root, {.at = {0.5f, 0, 0}, .turn = {0, 180, 0}}, flat(kBlue));
        });
        icon->followsScreen = follows;
        Object& holder = level.addChild("Icon");
        holder.add<SpriteRenderer>({.sprite = icon, .size = {8, 8}});
        shoot();
        // Hidden again, so that the second icon is not drawn over the first.
        holder.setActive(false);
        int blended = 0;
        for (int x = 0; x < kWidth; ++x) {
            const Pixel pixel = shot.image.at(x, kHeight / 2);
            // Adds one for each pixel that holds both colours, which happens only along the
            // blurred edge.
            blended += pixel.r > 40 && pixel.b > 40;
        }
        return blended;
    };
    EXPECT_LE(blendedPixels(false), 2);
    EXPECT_GE(blendedPixels(true), 6);
}

TEST_F(Picture, ACameraPictureThatFollowsTheScreenIsDrawnAtTheSizeThatTheScreenShowsItAndNoLarger) {
    // A quarter of the screen's points across: the screen shows each of its pixels over four points.
    constexpr glm::ivec2 kMade(Screen::kShortSide / 4, Screen::kLongSide / 4);
    struct Case {
        bool follows;
        float pointsAPixel;
        glm::ivec2 drawn;
    };
    // At four points a pixel the picture is as wide as the whole screen, so it is drawn at the
    // shot's full size; at one point it takes a quarter of that. At 40 it would need more pixels
    // than it was made with, so its own size is the limit.
    const std::array cases{
        Case{false, 1, kMade},
        Case{true, 4, {kWidth, kHeight}},
        Case{true, 1, glm::ivec2(glm::round(Vec2(kWidth, kHeight) / 4.0f))},
        Case{true, 40, kMade},
    };
    struct Spy : Service {
        std::optional<Vec2> drawn;
        void note(const DrawPass& pass) {
            // Skips the main camera, which draws to the screen and would overwrite the size noted
            // for the film.
            if (pass.camera && pass.camera->target) drawn = pass.viewport.size();
        }
    };
    service<DrawHooks>().afterCamera.add(&service<Spy>(), &Spy::note);
    for (const Case& each : cases) {
        const Sprite film = Texture::forCamera(kMade.x, kMade.y);
        film->followsScreen = each.follows;
        film->pointsAPixel = each.pointsAPixel;
        Camera& filming = camera.object().add<Camera>({.cullingMask = {}, .target = film});
        shoot();
        EXPECT_EQ(service<Spy>().drawn, Vec2(each.drawn)) << each.follows << ' ' << each.pointsAPixel;
        filming.destroy();
        runFrames(1);
    }
}

TEST_F(Picture, ACameraPictureThatFollowsTheScreenIsMadeAgainWhenTheScreenShowsItLarger) {
    // First drawn on a window of half the size, as a game turned to the other shape is shown in a strip, and then on
    // the whole one again: made at the small size, it was stretched blurred over the larger one.
    constexpr glm::ivec2 kMade(Screen::kShortSide / 4, Screen::kLongSide / 4);
    struct Spy : Service {
        std::optional<Vec2> drawn;
        void note(const DrawPass& pass) {
            if (pass.camera && pass.camera->target) drawn = pass.viewport.size();
        }
    };
    service<DrawHooks>().afterCamera.add(&service<Spy>(), &Spy::note);
    const Sprite film = Texture::forCamera(kMade.x, kMade.y);
    film->followsScreen = true;
    camera.object().add<Camera>({.cullingMask = {}, .target = film});
    // Half the window and a quarter of the screen make an eighth of kWidth. The full shot
    // afterwards has to enlarge the texture, not stretch it.
    shot = takeShot(kWidth / 2, kHeight / 2);
    EXPECT_EQ(service<Spy>().drawn, Vec2(glm::round(Vec2(kWidth, kHeight) / 8.0f)));
    shoot();
    EXPECT_EQ(service<Spy>().drawn, Vec2(glm::round(Vec2(kWidth, kHeight) / 4.0f))) << "kept the small window's size";
}

TEST_F(Picture, APortraitPaintedForAFileIsAsShownAndOpaque) {
    const Sprite icon = Texture::portrait(24, 16, [](Object& root) {
        addSquare(root, {.turn = {0, 180, 0}}, flat(red));
    });
    const Image picture = headlessRenderer().paintPortrait(*icon);
    ASSERT_EQ(picture.width(), 24);
    ASSERT_EQ(picture.height(), 16);
    EXPECT_THAT(picture.at(12, 8), Shows(red));
    // The background is black and opaque, where an icon on the screen would be clear.
    EXPECT_EQ(picture.at(0, 0), Pixel::from(colours::black)) << "the ground left out";
    // A texture made from an image has no scene to paint, so it is turned down with an exception.
    EXPECT_THROW(headlessRenderer().paintPortrait(*Texture::fromImage(Image(2, 2))), std::invalid_argument);
}

TEST_F(Picture, APictureFileIsReadWhenFirstShownAndAgainOnceItWasOutOfSightForLong) {
    const TemporaryFolder folder;
    const std::string file = folder / "picture.png";
    // The file does not exist yet, so making the texture must not try to read it.
    const Sprite picture = Texture::fromFile(8, 4, file);
    // Written after the texture was made, and twice the size asked for.
    files::write(file, Image(16, 8, red).encodePng());
    Object& shown = level.addChild("Picture");
    shown.add<SpriteRenderer>({.sprite = picture, .size = {8, 4}});
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red));

    // The new content must wait: the copy in use stays until the picture has been out of sight for
    // long.
    files::write(file, Image(16, 8, kBlue).encodePng());
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red)) << "read only once while it is shown";
    shown.setActive(false);
    for (int frame = 0; frame < 200; ++frame) shoot(Tier::Low);
    shown.setActive(true);
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(kBlue));
    // Removes the folder with the file, so that the next texture has nothing to read.
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());

    level.addChild("Missing").add<SpriteRenderer>({.sprite = Texture::fromFile(8, 8, file)});
    shoot();
    shoot();
    EXPECT_EQ(takeErrors().size(), 1u) << "a missing file is reported once";
}

TEST_F(Picture, PortraitsAskedForAheadArePaintedOneAFrameBeforeTheyShow) {
    int builds = 0;
    std::vector<Sprite> ahead;
    for (int i = 0; i < 3; ++i) {
        ahead.push_back(Texture::portrait(8, 8, [&](Object& root) {
            ++builds;
            addSquare(root, {.turn = {0, 180, 45}}, flat(red));
        }));
    }
    for (const Sprite& portrait : ahead) portrait->paintAhead();
    // One that is let go before its turn is skipped.
    Texture::portrait(8, 8, [&](Object&) { ++builds; })->paintAhead();

    // One portrait is painted with each shot until the three are done. The fourth shot adds
    // nothing, because the portrait that was let go is skipped.
    for (const int expected : {1, 2, 3, 3}) {
        shoot();
        EXPECT_EQ(builds, expected);
    }
    level.add<SpriteRenderer>({.sprite = ahead.front(), .size = {8, 8}});
    shoot();
    EXPECT_THAT(at({0, 2.5f, 0}), Shows(red));
    // Showing one that was painted ahead must not build it again.
    EXPECT_EQ(builds, 3);
}

TEST_F(Picture, FaultyContentIsReportedOnceAndTheRestIsDrawn) {
    const Sprite broken = Texture::portrait(8, 8, [](Object&) { throw std::runtime_error("no such prop"); });
    level.add<SpriteRenderer>({.sprite = broken});
    // Its one vertex is asked for as three, so indices 1 and 2 point past the end.
    level.add<MeshRenderer>({.mesh = Mesh::from({.vertices = {{}}, .indices = {0, 1, 2}})});
    addSquare(level, {.at = {0, 0, 1}}, flat(red));
    shoot();
    shoot();
    EXPECT_THAT(at({0, 0, 0}), Shows(red));
    // Two shots with two faults in each still give two errors: one for the portrait and one for
    // the mesh.
    EXPECT_EQ(takeErrors().size(), 2u);
}

}  // namespace
}  // namespace engine
