/*
 * Defines the furniture: functions that put together one piece each from simple shapes, and the
 * `Prop` constants that carry them. `legs` serves the pieces that stand on four feet, and
 * `describeSeat` builds both sofa and armchair. Openings, panes and pictures are not cut out but
 * laid on, as a dark or bright shape slightly in front of the body. The door is built to be seen
 * from both sides. `playroom` lines some of these up by their bounds, so a wider piece takes more
 * of its wall.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

/// Four, at these distances from the middle along x and z.
void legs(Model& m, Vec2 apart, float height, Colour colour) {
    // One leg at the back right is repeated to the front, and the pair is then mirrored, which
    // makes four.
    m.cone(0.06f, height, colour, 0.09f).at(apart.x, 0, -apart.y).repeated(2, {.at = {0, 0, 2 * apart.y}}).mirrored();
}

void describeTable(Model& m, Colour colour) {
    legs(m, {1, 0.55f}, 0.85f, cream);
    m.block({2.4f, 0.16f, 1.5f}, kTimber, 0.07f).at(0, 0.82f, 0);
    // The cloth wraps the top: it reaches 0.015 beyond it at front and back and ends at 0.995,
    // over a top that ends at 0.98.
    m.block({0.9f, 0.3f, 1.53f}, colour, 0.03f).at(0, 0.695f, 0);
}

void describeChair(Model& m, Colour colour) {
    legs(m, {0.28f, 0.28f}, 0.45f, cream);
    m.block({0.8f, 0.12f, 0.8f}, colour).at(0, 0.42f, 0);
    m.extrusion(outlines::arch(0.76f, 0.85f), 0.1f, colour, 0.03f).at(0, 0.5f, -0.35f);
    // 0.12 thick in a back of 0.1, so that the heart stands out on both faces.
    m.extrusion(outlines::heart(0.15f), 0.12f, cream).at(0, 1, -0.35f);
}

// Everything is laid out from a width of 1.15 for each place. Two places make 2.3, with cushions
// at -0.575 and 0.575; one place has its cushion at 0. A cushion is 1.12 wide, which leaves a seam
// of 0.03.
void describeSeat(Model& m, Colour colour, int places) {
    const float width = 1.15f * places;
    m.block({width + 0.3f, 0.42f, 1.25f}, shade(colour, 0.08f), 0.12f).at(0, 0.1f, 0);
    m.block({width + 0.3f, 1.3f, 0.42f}, colour, 0.2f).at(0, 0.15f, -0.48f);
    m.block({0.4f, 0.85f, 1.35f}, colour, 0.19f).at(width / 2 + 0.17f, 0.1f, 0).mirrored();
    m.block({1.12f, 0.26f, 1}, colour.lighter(0.3f), 0.12f)
        .at(0.575f - width / 2, 0.46f, 0.16f)
        .repeated(places, {.at = {1.15f, 0, 0}});
    m.box({0.55f, 0.55f, 0.2f}, sun, 0.1f).turned(-18, 0, 12).at(width / 2 - 0.45f, 0.98f, -0.16f);
    legs(m, {width / 2, 0.45f}, 0.15f, wood);
}

void describeBed(Model& m, Colour colour) {
    m.block({2, 0.35f, 3.1f}, kTimber).at(0, 0.15f, 0);
    m.block({1.85f, 0.3f, 2.95f}, white, 0.12f).at(0, 0.45f, 0);
    // Wider than the frame, 2.04 against 2, so that the cover hangs over both sides. Its top is at
    // 0.85, and the star further down lies 0.01 above that.
    m.block({2.04f, 0.5f, 1.9f}, colour, 0.16f).at(0, 0.35f, 0.5f);
    m.block({2.08f, 0.5f, 0.4f}, colour.lighter(0.55f), 0.16f).at(0, 0.39f, -0.4f);
    m.block({1.2f, 0.26f, 0.62f}, cream, 0.13f).at(0, 0.72f, -1.08f);
    m.extrusion(outlines::arch(2.1f, 1.9f), 0.16f, kTimber, 0.04f).at(0, 0, -1.56f);
    m.block({2.1f, 1, 0.16f}, kTimber).at(0, 0, 1.56f);
    parts::star(m, 0.28f).at(0, 1.4f, -1.47f);
    m.extrusion(outlines::star(0.45f), 0, cream).turned(90, 0, 0).at(0, 0.86f, 0.6f);
}

void describeWardrobe(Model& m, Colour colour) {
    m.block({2.1f, 2.9f, 1}, colour, 0.08f).at(0, 0.15f, 0);
    m.block({2.3f, 0.18f, 1.15f}, cream).at(0, 3, 0);
    // One door and its mirror image. The inner edge is at 0.48 - 0.425 = 0.055, so a gap of 0.11
    // stays between the two, with a knob on either side.
    m.extrusion(outlines::arch(0.85f, 2.45f), 0.08f, colour.lighter(0.4f), 0.02f).at(0.48f, 0.38f, 0.51f).mirrored();
    m.ball(0.08f, sun).at(0.18f, 1.5f, 0.6f).mirrored();
    legs(m, {0.85f, 0.35f}, 0.2f, cream);
}

void describeDrawers(Model& m, Colour colour) {
    m.block({1.8f, 1.3f, 0.9f}, cream).at(0, 0.12f, 0);
    m.block({1.95f, 0.1f, 1}, kTimber).at(0, 1.4f, 0);
    // The fronts start at 0.2, 0.6 and 1 and get lighter towards the top. A knob's 0.37 is the
    // lowest front's 0.2 plus half its height.
    for (int i = 0; i < 3; ++i) {
        m.block({1.6f, 0.34f, 0.08f}, colour.lighter(0.2f * i), 0.03f).at(0, 0.2f + 0.4f * i, 0.45f);
        m.ball(0.06f, sun).at(0.4f, 0.37f + 0.4f * i, 0.52f).mirrored();
    }
    legs(m, {0.72f, 0.3f}, 0.15f, kTimber);
}

void describeBookcase(Model& m, Colour colour) {
    m.block({2.2f, 2.6f, 0.08f}, colour, 0).at(0, 0, -0.3f);
    m.block({0.12f, 2.7f, 0.72f}, cream, 0.03f).at(1.12f, 0, 0).mirrored();
    m.block({2.2f, 0.1f, 0.7f}, cream, 0).repeated(4, {.at = {0, 0.86f, 0}});
    // Five books for each of three shelves: the quotient by 5 is the shelf, the remainder the
    // place on it.
    for (int i = 0; i < 15; ++i) {
        const int shelf = i / 5;
        // The heights go 0.48, 0.66, 0.6, 0.54 and round again, and the tallest still fits the
        // 0.76 between two boards. The books start at the left, but further right on the middle
        // shelf.
        m.block({0.22f, 0.48f + 0.06f * (i * 7 % 4), 0.48f}, bright(i * 5 + shelf), 0)
            .at((shelf % 2 ? -0.1f : -0.9f) + 0.25f * (i % 5), 0.1f + 0.86f * shelf, 0.04f);
        // Once for each shelf, at the end that the books leave free. 0.34 is the board's top at
        // 0.1 plus the ball's radius.
        if (i % 5 == 0) m.ball(0.24f, bright(i + 1)).at(shelf % 2 ? -0.65f : 0.65f, 0.34f + 0.86f * shelf, 0.05f);
    }
}

void describeLamp(Model& m, Colour colour) {
    m.lathe({{0.35f, 0}, {0.3f, 0.08f}, {0.05f, 0.2f}, {0.05f, 1.9f}}, colour);
    m.cone(0.55f, 0.65f, kLamplight, 0.3f).at(0, 1.8f, 0).glowing(0.85f);
    m.torus(0.55f, 0.04f, colour).at(0, 1.8f, 0);
}

void describePottedPlant(Model& m, Colour colour) {
    m.cone(0.28f, 0.55f, colour, 0.38f, 0.03f);
    m.cylinder(0.43f, 0.14f, colour.lighter(0.25f)).at(0, 0.5f, 0);
    // The earth ends at 0.65, 0.01 above the solid rim around it, and so shows as a disc inside
    // it.
    m.cylinder(0.35f, 0.15f, wood, 0).at(0, 0.5f, 0);
    puff(m, {0.2f, 0.5f, 0.07f}, leaf).turned(32, 0, 0).at(0, 1, 0.3f).around(5);
    puff(m, {0.17f, 0.6f, 0.15f}, grass).at(0, 1.2f, 0);
}

void describeToyBox(Model& m, Colour colour) {
    m.block({1.8f, 0.9f, 1.1f}, colour, 0.08f);
    m.block({1.9f, 0.14f, 1.2f}, cream).at(0, 0.82f, 0);
    // Not a real hole: a dark block that ends 0.01 above the lid passes for the opening, and the
    // toys are sunk into it.
    m.block({1.66f, 0.15f, 0.96f}, kHollow, 0).at(0, 0.82f, 0);
    parts::star(m, 0.28f).at(0, 0.42f, 0.55f);
    m.ball(0.33f, coral).striped(white, 6).turned(20, 0, 30).at(-0.45f, 1.08f, 0);
    m.box(Vec3(0.45f), sun).turned(20, 30, 15).at(0.15f, 1.08f, 0.1f);
    m.cone(0.22f, 0.7f, violet).turned(0, 0, -18).at(0.5f, 0.85f, -0.15f);
}

void describeTelevision(Model& m, Colour colour) {
    legs(m, {0.6f, 0.25f}, 0.5f, wood);
    m.block({1.7f, 1.2f, 0.8f}, colour, 0.16f).at(0, 0.45f, 0);
    // Moved 0.14 off the middle, which leaves a strip at the side for the two knobs.
    m.box({1.15f, 0.88f, 0.06f}, kWater.lighter(0.3f), 0.03f).at(0.14f, 1.05f, 0.4f).shadedTo(grass).glowing(0.8f);
    m.ball(0.08f, cream).at(-0.63f, 0.9f, 0.4f).repeated(2, {.at = {0, 0.3f, 0}});
    m.tube({{0, 1.65f, 0}, {0.4f, 2.15f, 0}}, {0.02f, 0.04f}, kSteel).mirrored();
}

void describeFridge(Model& m, Colour colour) {
    m.block({1.3f, 2.5f, 1}, colour, 0.16f);
    m.block({1.2f, 1.45f, 0.14f}, colour.lighter(0.4f), 0.07f).at(0, 0.12f, 0.5f);
    m.block({1.2f, 0.75f, 0.14f}, colour.lighter(0.4f), 0.07f).at(0, 1.63f, 0.5f);
    // The copy 0.68 higher lands on the upper door: one handle runs from 1.1 to 1.4, the other
    // from 1.78 to 2.08.
    m.capsule({0.42f, 1.1f, 0.61f}, {0.42f, 1.4f, 0.61f}, 0.04f, white).repeated(2, {.at = {0, 0.68f, 0}});
    parts::star(m, 0.14f, coral).at(-0.2f, 1.15f, 0.58f);
}

void describeCooker(Model& m, Colour colour) {
    m.block({1.4f, 1.1f, 1.05f}, colour, 0.08f);
    m.block({1.46f, 0.1f, 1.1f}, cream).at(0, 1.05f, 0);
    m.box({1, 0.55f, 0.06f}, kHollow, 0.03f).at(0, 0.45f, 0.52f);
    m.ball(0.07f, cream).at(-0.4f, 0.9f, 0.53f).repeated(3, {.at = {0.4f, 0, 0}});
    m.cylinder(0.24f, 0.04f, ink, 0).at(0.34f, 1.14f, 0).mirrored();
    // Stands on one of the two rings, whose top is at 1.14 + 0.04 = 1.18.
    m.cylinder(0.26f, 0.32f, sun).at(0.34f, 1.18f, 0);
    m.ball(0.07f, coral).at(0.34f, 1.54f, 0);
}

void describeBath(Model& m, Colour colour) {
    // The round parts are stretched along x as one group, so that wall, rim and water still meet
    // in the oval. Legs, foam and tap stay outside it, or they would be stretched too.
    m.group([&](Model& g) {
         g.lathe({{0.5f, 0.1f}, {0.72f, 0.35f}, {0.8f, 0.9f}}, colour);
         g.torus(0.77f, 0.09f, white).at(0, 0.9f, 0);
         g.lathe({{0.77f, 0.8f}, {0, 0.8f}}, kWater).glowing(0.4f);
     }).scaled(1.75f, 1, 1);
    legs(m, {0.75f, 0.35f}, 0.3f, sun);
    // The remainder scatters the foam over z = -0.2, 0.2, 0 and -0.2, while the balls shrink from
    // 0.26 to 0.14.
    for (int i = 0; i < 4; ++i) m.ball(0.26f - 0.04f * i, white).at(0.85f - 0.2f * i, 0.88f, 0.2f * (i * 2 % 3 - 1));
    m.tube({{-1.35f, 0.9f, 0}, {-1.3f, 1.35f, 0}, {-1, 1.3f, 0}}, {0.06f}, sun);
}

void describePool(Model& m, Colour colour) {
    m.torus(2, 0.2f, colour).at(0, 0.2f, 0);
    m.torus(2, 0.2f, white).striped(sun, 16).at(0, 0.52f, 0);
    // The water's edge at radius 2 ends inside the upper ring, so it does not show.
    m.lathe({{2, 0.42f}, {0, 0.42f}}, kWater).glowing(0.4f);
    m.lathe({{0.9f, 0.43f}, {0.84f, 0.43f}}, white).glowing(0.4f);
}

void describeTrampoline(Model& m, Colour colour) {
    m.torus(1.15f, 0.15f, colour).striped(sun, 12).at(0, 0.45f, 0);
    m.cylinder(1.1f, 0.04f, kHollow, 0).at(0, 0.44f, 0);
    // 0.01 above the mat, which ends at 0.48.
    m.extrusion(outlines::star(0.5f), 0, cream).turned(90, 0, 0).at(0, 0.49f, 0);
    m.cylinder(0.06f, 0.4f, kSteel, 0).at(0, 0, 1.12f).around(6);
}

/// Of the door's round window and its knob, which stand out of both faces of the leaf.
constexpr float kDoorWindowHeight = 2.05f;
constexpr float kDoorWindowRadius = 0.36f;
constexpr Vec2 kDoorKnob{0.62f, 1.3f};
constexpr Colour kBrass = Colour::hex(0xf0b848);

// The window's frame is stretched by 1.6 before its quarter turn, so in depth and not in height:
// its tube of 0.065 reaches 0.104 to either side, well past the leaf's face at 0.07.
void describeDoor(Model& m, Colour colour) {
    m.extrusion(outlines::arch(1.8f, 2.9f), 0.14f, colour, 0.03f);
    m.box({1.2f, 0.9f, 0.18f}, colour.lighter(0.25f), 0.03f).at(0, 0.75f, 0);
    // A brass frame round the window, standing out of both faces.
    m.torus(kDoorWindowRadius + 0.04f, 0.065f, kBrass.mixed(wood, 0.2f))
        .scaled(1, 1.6f, 1)
        .turned(90, 0, 0)
        .at(0, kDoorWindowHeight, 0)
        .fineness(1.5f)
        .glowing(0.3f);
    // Builds window and knob once for each face. Depths are multiplied by `face`, so a part moved
    // here moves on both sides of the door.
    for (const float face : {-1.0f, 1.0f}) {
        const Vec3 middle(0, kDoorWindowHeight, face * 0.085f);
        // The pane looks towards +z, so the one at the back needs a half turn to look away from
        // the door.
        const Vec3 facing(0, face > 0 ? 0.0f : 180.0f, 0);
        // Glass lit from the room beyond: bright in the middle and deeper towards the frame, with a glint across it.
        m.disc(Vec2(kDoorWindowRadius), kLamplight, kLamplight.mixed(orange, 0.55f))
            .sides(32)
            .turned(facing)
            .at(middle)
            .glowing(0.7f);
        m.capsule({-0.13f, 0.02f, 0}, {0.02f, 0.17f, 0}, 0.025f, white)
            .at(middle + Vec3(0, 0, face * 0.012f))
            .glowing(0.8f);
        // A brass knob on a round rose, with a bright spot where the light falls on it.
        const Vec3 knob(kDoorKnob.x, kDoorKnob.y, face * 0.07f);
        // A cylinder rises along y. The sign of the turn makes it grow out of its own face,
        // towards +z or -z.
        m.cylinder(0.1f, 0.04f, kBrass.mixed(wood, 0.3f), 0.015f).turned(90 * face, 0, 0).at(knob).glowing(0.35f);
        m.capsule(knob, knob + Vec3(0, 0, face * 0.09f), 0.035f, kBrass).glowing(0.5f);
        m.ball(0.085f, kBrass).at(knob + Vec3(0, 0, face * 0.16f)).fineness(2).glowing(0.55f);
        // Centred just inside the knob's surface, so that only a small cap of it shows.
        m.ball(0.026f, white).at(knob + Vec3(-0.03f, 0.04f, face * 0.225f)).glowing();
    }
}

void describeDoorFrame(Model& m, Colour colour) {
    m.cylinder(0.14f, 2, colour, 0).at(1, 0, 0).mirrored();
    // Half a ring of radius 1, so that its ends meet the tops of the posts at x = 1 and -1, 2
    // above the ground.
    m.torus(1, 0.14f, colour).swept(180).turned(-90, 0, 0).at(0, 2, 0);
}

void describeWindow(Model& m, Colour colour) {
    m.extrusion(outlines::arch(2.1f, 2.6f), 0.12f, white, 0.03f);
    // Lighter towards the sill, as a sky is near the horizon: a bright day's much, a night's only a little, so that a
    // dark pane still shows night and not dusk.
    const float brightness = std::max({colour.r, colour.g, colour.b});
    m.extrusion(outlines::arch(1.8f, 2.3f), 0, colour)
        .at(0, 0.15f, 0.07f)
        .shadedTo(colour.lighter(0.5f * brightness))
        .glowing();
    m.ball({0.3f, 0.3f, 0.01f}, kLamplight).at(0.42f, 1.75f, 0.075f).glowing();
    m.block({0.08f, 2.4f, 0.06f}, white, 0).at(0, 0.1f, 0.1f);
    m.block({1.9f, 0.08f, 0.06f}, white, 0).at(0, 1.2f, 0.1f);
    m.block({2.5f, 0.12f, 0.4f}, white).at(0, 0, 0.1f);
    // One curtain, mirrored for the other. It is narrowest at height 1, where 0.25 is left of its
    // width, as if tied back.
    m.extrusion({{0.55f, 2.75f}, {1.45f, 2.75f}, {1.45f, 0.15f}, {1.05f, 0.15f}, {1.2f, 1}, {0.8f, 1.7f}}, 0.1f, coral,
                0.03f)
        .at(0, 0, 0.2f)
        .mirrored();
    m.capsule({-1.55f, 2.78f, 0.2f}, {1.55f, 2.78f, 0.2f}, 0.06f, sun);
}

void describePicture(Model& m, Colour colour) {
    // The colour asked for paints only the frame. The flat layers of the scene lie at 0.07 and
    // 0.08, in front of the canvas at 0.06, so that the peak covers the grass.
    m.block({1.7f, 1.3f, 0.1f}, colour, 0.04f);
    m.block({1.44f, 1.04f, 0.12f}, sky.lighter(0.55f), 0).at(0, 0.13f, 0);
    m.extrusion({{-0.72f, 0.13f}, {0.72f, 0.13f}, {0.72f, 0.4f}, {0.1f, 0.33f}, {-0.72f, 0.5f}}, 0, grass)
        .at(0, 0, 0.07f);
    // Its peak is not red: a red triangle on a wall reads as a pointer on the screen.
    m.extrusion({{-0.15f, 0.3f}, {0.55f, 0.3f}, {0.2f, 0.95f}}, 0, violet).at(0, 0, 0.08f);
    m.disc(Vec2(0.15f), sun).at(-0.4f, 0.88f, 0.07f);
}

}  // namespace

const Prop table{"Table", coral, Body::Box, describeTable};
const Prop chair{"Chair", sky, Body::Box, describeChair};
// `describe` is a plain function pointer, so the number of places is fixed in a lambda without
// captures; one with captures would not convert.
const Prop sofa{"Sofa", violet, Body::Box, [](Model& m, Colour colour) { describeSeat(m, colour, 2); }};
const Prop armchair{"Armchair", pink, Body::Box, [](Model& m, Colour colour) { describeSeat(m, colour, 1); }};
const Prop bed{"Bed", blue, Body::Box, describeBed};
const Prop wardrobe{"Wardrobe", sky, Body::Box, describeWardrobe};
const Prop drawers{"Drawers", coral, Body::Box, describeDrawers};
const Prop bookcase{"Bookcase", violet, Body::Box, describeBookcase};
// A post and not a box, so that the wide shade stops nobody.
const Prop lamp{"Lamp", orange, Body::Post, describeLamp};
const Prop pottedPlant{"Potted plant", orange, Body::Post, describePottedPlant};
const Prop toyBox{"Toy box", blue, Body::Box, describeToyBox};
const Prop television{"Television", orange, Body::Box, describeTelevision};
const Prop fridge{"Fridge", Colour::hex(0x7fe0c8), Body::Box, describeFridge};
const Prop cooker{"Cooker", coral, Body::Box, describeCooker};
const Prop bath{"Bath", pink, Body::Box, describeBath};
const Prop pool{"Pool", blue, Body::Round, describePool};
const Prop trampoline{"Trampoline", blue, Body::Round, describeTrampoline};
const Prop door{"Door", coral, Body::Box, describeDoor};
const Prop doorFrame{"Door frame", cream, Body::Box, describeDoorFrame};
const Prop window{"Window", sky, Body::Box, describeWindow};
const Prop picture{"Picture", sun, Body::Box, describePicture};

}  // namespace funfair::kit::props
