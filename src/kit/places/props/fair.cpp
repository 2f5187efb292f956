/*
 * Defines the props of the fairground: for each a function that adds shapes to a `Model`, and at
 * the end a `Prop` that ties it to a name, a main colour and a collider. `propMesh` calls the
 * function through the pointer in the `Prop`. Sizes are in the prop's own units, with the ground
 * at y = 0, and lathe profiles are pairs of radius and height. Many parts overlap a little or sit
 * just in front of the one behind, because faces in the same plane would flicker.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

void describeTent(Model& m, Colour colour) {
    m.lathe({{2.3f, 0}, {2.1f, 2.4f}}, colour).striped(cream, 12).sides(12);
    canopy(m, 2.6f, 2.3f, colour).at(0, 2.4f, 0);
    // The wall leans in by 0.2 over a height of 2.4, about 4.8 degrees, so the flat doorway leans
    // by nearly as much and stays just in front of it.
    m.extrusion({{-0.9f, 0}, {0.9f, 0}, {0.35f, 1.1f}, {0, 2.1f}, {-0.35f, 1.1f}}, 0, kHollow)
        .turned(-4.5f, 0, 0)
        .at(0, 0, 2.33f);
    // Drawn on the right only, up to x = 0, so that the mirrored copy meets it at the top.
    m.extrusion({{0.85f, 0}, {1.1f, 0}, {0.62f, 1.2f}, {0, 2.2f}, {0.3f, 1.1f}}, 0, sun)
        .turned(-4.5f, 0, 0)
        .at(0, 0, 2.36f)
        .mirrored();
    m.ball(0.17f, sun).at(0, 4.65f, 0);
    pennant(m, 1.1f, colour == sun ? coral : sun).at(0, 4.6f, 0);
}

void describeBooth(Model& m, Colour colour) {
    m.block({3.2f, 0.95f, 1.8f}, cream, 0);
    m.block({0.4f, 0.95f, 0.04f}, colour, 0)
        .at(-1.2f, 0, 0.9f)
        .repeated(4, {.at = {0.8f, 0, 0}})
        .downTo(Detail::Coarse);
    m.block({3.5f, 0.14f, 2.1f}, kTimber).at(0, 0.95f, 0);
    m.block({3.2f, 2.2f, 0.12f}, shade(colour, 0.3f), 0).at(0, 1, -0.84f);
    m.block({0.12f, 1.6f, 0.12f}, white, 0).at(1.55f, 1, 0.85f).mirrored();
    m.block({3, 0.08f, 0.4f}, cream, 0).at(0, 1.6f, -0.6f);
    // The balls rest on the shelf, whose top is at 1.68, and the blocks on the counter at 1.09.
    // Both heights must follow if shelf or counter moves.
    for (int i = 0; i < 4; ++i) {
        m.ball(0.2f, bright(i + 1)).at(-1.05f + 0.7f * i, 1.88f, -0.55f).fineness(0.8f).downTo(Detail::Coarse);
        m.block(Vec3(0.32f), bright(i + 3), 0.03f)
            .turned(0, 25.0f * i, 0)
            .at(-1.1f + 0.72f * i, 1.09f, 0.45f)
            .downTo(Detail::Coarse);
    }
    awning(m, 3.7f, 2.4f, colour).at(0, 3.45f, -0.95f);
    m.extrusion(outlines::arch(1.7f, 1.1f), 0.14f, colour).at(0, 3.15f, -0.9f);
    // The prefix is needed: `props::star` is a prop and hides the function of that name in
    // `parts`.
    parts::star(m, 0.42f).at(0, 3.78f, -0.78f).glowing(0.5f);
}

void describeCart(Model& m, Colour colour) {
    m.block({1.2f, 0.8f, 1.8f}, cream, 0.1f).at(0, 0.4f, 0);
    m.block({1.24f, 0.25f, 1.84f}, colour, 0.1f).at(0, 0.55f, 0);
    // The height of the axle equals the radius, so that the wheels touch the ground.
    cartWheel(m, 0.42f, sun).at(0.7f, 0.42f, -0.35f).mirrored();
    m.block({0.1f, 0.4f, 0.1f}, wood, 0).at(0.45f, 0, 0.7f).mirrored();
    m.cylinder(0.04f, 1.5f, white, 0).at(0, 1.2f, 0);
    canopy(m, 1.25f, 0.6f, colour, 10).at(0, 2.5f, 0);
    for (int i = 0; i < 3; ++i)
        m.dome(Vec3(0.22f), bright(i + 1).lighter(0.3f)).at(0.2f, 1.2f, 0.55f * (i - 1)).downTo(Detail::Coarse);
}

void describeStand(Model& m, Colour colour) {
    // Row 0 is the front and the lowest: the tops are at 0.5, 1 and 1.5, with z at 1, 0 and -1.
    // Each block starts at the ground, so the rows need no supports.
    for (int row = 0; row < 3; ++row) {
        const float height = 0.5f * (row + 1);
        m.block({6, height, 1}, cream, 0).at(0, 0, 1.0f - row).shadedTo(sand);
        m.block({6.1f, 0.12f, 0.75f}, row % 2 ? sun : colour).at(0, height, 1.18f - row);
    }
    m.block({6.1f, 0.9f, 0.12f}, colour).at(0, 1.5f, -1.5f);
    pennant(m, 1.3f, sun).at(-2.9f, 2.4f, -1.5f).repeated(3, {.at = {2.9f, 0, 0}});
}

void describeLampPost(Model& m, Colour colour) {
    m.lathe({{0.26f, 0}, {0.22f, 0.3f}, {0.09f, 0.6f}, {0.07f, 3.45f}, {0.2f, 3.62f}}, colour).fineness(0.8f);
    m.ball(0.3f, kLamplight).at(0, 3.84f, 0).glowing().fineness(0.85f);
    m.cone(0.26f, 0.26f, colour).at(0, 4.05f, 0).fineness(0.8f);
}

void describeFlagPole(Model& m, Colour colour) {
    m.cone(0.22f, 0.25f, sun, 0.12f);
    m.cylinder(0.06f, 4, white, 0);
    m.ball(0.12f, sun).at(0, 4.05f, 0);
    // The middle of the free end is drawn in from 1.4 to 1, which cuts the swallowtail.
    m.extrusion({{0, 3}, {1.4f, 3.05f}, {1, 3.45f}, {1.4f, 3.85f}, {0, 3.9f}}, 0, colour).glowing(0.4f);
}

void describeBalloon(Model& m, Colour colour) {
    m.lathe({{0.01f, 0}, {0.01f, 1.2f}}, white).sides(3);
    parts::balloon(m, 0.36f, colour).at(0, 1.62f, 0);
}

void describeBalloons(Model& m, Colour colour) {
    m.cone(0.18f, 0.22f, colour, 0.1f);
    const std::array colours{colour, sun, sky, pink};
    for (int i = 0; i < 4; ++i) {
        // The first goes straight up and is larger. The others lean by 14 degrees and are fanned
        // out at 120, 240 and 360.
        m.group([&](Model& g) { describeBalloon(g, colours[i]); })
            .scaled(i == 0 ? 1.35f : 1.1f)
            .turned(i == 0 ? 0 : 14, 120.0f * i, 0)
            .at(0, 0.15f, 0)
            .fineness(0.85f);
    }
}

void describeBench(Model& m, Colour colour) {
    m.block({2, 0.1f, 0.65f}, colour).at(0, 0.42f, 0);
    // The second slat sits 0.02 further back, which gives the backrest its lean.
    m.block({2, 0.2f, 0.08f}, colour, 0.04f).at(0, 0.64f, -0.32f).repeated(2, {.at = {0, 0.27f, -0.02f}});
    m.block({0.1f, 0.42f, 0.55f}, white, 0.03f).at(0.8f, 0, 0).mirrored();
    m.block({0.1f, 1.05f, 0.08f}, white, 0.03f).at(0.8f, 0, -0.4f).mirrored();
}

void describeSignpost(Model& m, Colour colour) {
    const Outline arrow{{-0.5f, -0.18f}, {0.45f, -0.18f}, {0.7f, 0}, {0.45f, 0.18f}, {-0.5f, 0.18f}};
    m.cylinder(0.07f, 2.1f, kTimber, 0.03f);
    m.extrusion(arrow, 0.18f, colour, 0.03f).turned(0, 0, 6).at(0.1f, 1.8f, 0);
    m.extrusion(arrow, 0.18f, sun, 0.03f).turned(0, 170, 4).at(-0.1f, 1.35f, 0);
}

void describeHayBale(Model& m, Colour colour) {
    m.block({1.6f, 0.85f, 1}, colour, 0.17f).shadedTo(colour.mixed(orange, 0.45f));
    // Larger than the bale by 0.03 in height and 0.04 in depth, so that the straps stand out of
    // it.
    m.box({0.09f, 0.88f, 1.04f}, coral, 0.045f).at(0.42f, 0.44f, 0).mirrored();
    m.box({1.25f, 0.02f, 0.035f}, colour.lighter(0.4f), 0).at(0, 0.85f, -0.25f).repeated(3, {.at = {0, 0, 0.25f}});
    m.box({1.25f, 0.035f, 1.01f}, colour.lighter(0.3f), 0).at(0, 0.26f, 0).repeated(3, {.at = {0, 0.18f, 0}});
}

void describeBarrel(Model& m, Colour colour) {
    m.lathe({{0.42f, 0}, {0.52f, 0.3f}, {0.55f, 0.6f}, {0.52f, 0.9f}, {0.42f, 1.2f}, {0.36f, 1.2f}}, colour)
        .striped(shade(colour, 0.07f), 12);
    // The lid lies 0.06 below the rim. Its profile starts at the rim's inner radius, so the short
    // wall between them is closed.
    m.lathe({{0.36f, 1.2f}, {0.36f, 1.14f}, {0, 1.14f}}, kTimber).sides(12);
    // The hoops follow the bulge from outside: at height 0.2 the barrel's radius is about 0.49 and
    // the hoop's 0.52.
    m.lathe({{0.5f, 0.2f}, {0.52f, 0.2f}, {0.55f, 0.33f}, {0.5f, 0.33f}}, cream);
    m.lathe({{0.5f, 0.87f}, {0.55f, 0.87f}, {0.52f, 1}, {0.46f, 1}}, cream);
}

void describeCrate(Model& m, Colour colour) {
    // The core's faces at 0.55 lie behind the corner posts, whose outer faces at 0.6 make the
    // crate 1.2 across.
    m.block(Vec3(1.1f), shade(colour, 0.13f), 0).at(0, 0.04f, 0);
    m.block({0.18f, 1.2f, 0.18f}, colour, 0.03f).at(0.51f, 0, 0.51f).around(4);
    m.block({0.9f, 0.17f, 0.16f}, colour, 0).at(0, 0, 0.51f).around(4);
    m.block({0.9f, 0.17f, 0.16f}, colour, 0).at(0, 1.02f, 0.51f).around(4);
    m.box({1.25f, 0.16f, 0.05f}, colour.lighter(0.15f), 0).turned(0, 0, 45).at(0, 0.6f, 0.56f).around(4);
}

void describePodium(Model& m, Colour colour) {
    m.cone(1.1f, 0.55f, colour, 1).striped(cream, 16);
    m.cylinder(1.08f, 0.12f, sun).at(0, 0.5f, 0);
    m.cylinder(1.16f, 0.1f, sun);
    // The quarter turn lays the star flat, 0.005 above the disc, whose top is at 0.62.
    m.extrusion(outlines::star(0.75f), 0, cream).turned(90, 0, 0).at(0, 0.625f, 0);
}

void describeCone(Model& m, Colour colour) {
    m.block({0.7f, 0.08f, 0.7f}, colour, 0.04f);
    m.cone(0.28f, 0.85f, colour, 0.06f, 0.03f).at(0, 0.05f, 0);
    // About 0.01 outside the cone, whose radius is 0.195 at height 0.38 and 0.138 at 0.6. A change
    // to the cone's slope must be made here too.
    m.lathe({{0.205f, 0.38f}, {0.15f, 0.6f}}, white);
}

void describeTarget(Model& m, Colour colour) {
    m.capsule({0.5f, 0.06f, -0.1f}, {0.1f, 1.4f, -0.1f}, 0.06f, kTimber).mirrored();
    m.capsule({0, 0.06f, -0.7f}, {0, 1.4f, -0.1f}, 0.06f, kTimber);
    // Each smaller ring is 0.015 thicker from the same back, so its front stands ahead of the one
    // around it: 0.08, 0.095, 0.11 and 0.125.
    for (int ring = 0; ring < 4; ++ring) {
        m.cylinder(0.72f - 0.18f * ring, 0.12f + 0.015f * ring, std::array{colour, white, colour, sun}[ring], 0.02f)
            .turned(90, 0, 0)
            .at(0, 1.3f, -0.04f);
    }
}

void describeFountain(Model& m, Colour colour) {
    m.lathe({{2, 0}, {2, 0.45f}, {1.9f, 0.55f}, {1.7f, 0.55f}, {1.65f, 0.3f}}, colour)
        .striped(colour.lighter(0.3f), 16);
    // The basin's inner wall is at about 1.67 at this height, so the water's edge at 1.7 is hidden
    // in it.
    m.lathe({{1.7f, 0.38f}, {0, 0.38f}}, kWater).glowing(0.4f);
    m.lathe({{0.45f, 0.3f}, {0.2f, 0.7f}, {0.22f, 1.1f}, {0.85f, 1.45f}, {0.85f, 1.55f}, {0, 1.5f}}, cream);
    // The jet rises from the upper bowl, clears its rim at 0.85 and ends at 0.4, just above the
    // water at 0.38.
    m.tube({{0, 1.5f, 0}, {0, 2.3f, 0.35f}, {0, 1.9f, 1}, {0, 0.4f, 1.3f}}, {0.04f, 0.08f}, kWater.lighter(0.5f))
        .glowing(0.6f)
        .sides(4)
        .around(6);
}

void describeParasol(Model& m, Colour colour) {
    m.cylinder(0.05f, 2.7f, white, 0);
    canopy(m, 1.5f, 0.7f, colour, 10).at(0, 2.3f, 0);
    m.ball(0.1f, sun).at(0, 3, 0);
}

void describeLollipop(Model& m, Colour colour) {
    m.cylinder(0.09f, 2.2f, white, 0);
    // Striped while it lies flat and only then stood up, so that the stripes run out from the
    // middle of the face.
    m.ball({1, 0.3f, 1}, colour).striped(cream, 12).turned(90, 0, 0).at(0, 2.9f, 0).fineness(0.8f);
    m.ball({0.22f, 0.22f, 0.34f}, sun).at(0, 2.9f, 0);
}

void describeCupcake(Model& m, Colour colour) {
    m.cone(0.42f, 0.5f, sky.lighter(0.3f), 0.56f).striped(white, 16);
    puff(m, {0.62f, 0.26f, 0.62f}, colour).at(0, 0.6f, 0);
    puff(m, {0.42f, 0.22f, 0.42f}, colour.lighter(0.3f)).at(0, 0.85f, 0);
    m.ball(0.13f, coral).at(0, 1.14f, 0);
}

}  // namespace

// The `extern` declarations in props.h let other files see these; without that include, a `const`
// at namespace level would be private to this one. `enliven` is left out and so null, which `prop`
// takes as nothing that moves. The name is part of the mesh's key, so it must differ from those in
// the other props files too.
const Prop tent{"Tent", coral, Body::Round, describeTent};
const Prop booth{"Booth", sky, Body::Box, describeBooth};
const Prop cart{"Cart", pink, Body::Box, describeCart};
const Prop stand{"Stand", blue, Body::Box, describeStand};
const Prop lampPost{"Lamp post", Colour::hex(0x5b56b8), Body::Post, describeLampPost};
const Prop flagPole{"Flag pole", coral, Body::Post, describeFlagPole};
const Prop balloon{"Balloon", coral, Body::Post, describeBalloon};
const Prop balloons{"Balloons", coral, Body::Post, describeBalloons};
const Prop bench{"Bench", orange, Body::Box, describeBench};
const Prop signpost{"Signpost", sky, Body::Post, describeSignpost};
const Prop hayBale{"Hay bale", Colour::hex(0xffd867), Body::Box, describeHayBale};
const Prop barrel{"Barrel", Colour::hex(0xc98449), Body::Round, describeBarrel};
const Prop crate{"Crate", kTimber, Body::Box, describeCrate};
const Prop podium{"Podium", coral, Body::Round, describePodium};
const Prop cone{"Cone", orange, Body::Round, describeCone};
const Prop target{"Target", coral, Body::Box, describeTarget};
const Prop fountain{"Fountain", pink, Body::Round, describeFountain};
const Prop parasol{"Parasol", orange, Body::Post, describeParasol};
const Prop lollipop{"Lollipop", pink, Body::Post, describeLollipop};
const Prop cupcake{"Cupcake", pink, Body::Round, describeCupcake};

}  // namespace funfair::kit::props
