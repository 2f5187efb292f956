/*
 * Models playroom toys, each from one stateless describe function that a Prop constant at the end
 * pairs with a label, a colour and a Body. A toy is assembled from overlapping solids: markings
 * and windows are slightly larger shapes pushed through the body, and hidden halves are left
 * inside. The numbers place a block by its base but a box, ball or torus by its centre, which
 * explains most of the y offsets. Where a toy needs several colours, bright(i) supplies them by
 * index and the passed colour goes to the main piece.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

void describeBlock(Model& m, Colour colour) {
    m.block(Vec3(1), colour, 0.1f);
    // One panel runs right through the block and shows on two opposite sides, and its turned copy
    // covers the other two. The layers rise in steps: the block is 1 wide, the panels 1.02, the
    // star and heart 1.06, so each stands clear of the one beneath.
    m.box({0.72f, 0.72f, 1.02f}, cream, 0.01f).at(0, 0.5f, 0).repeated(2, {.turn = {0, 90, 0}});
    m.box({0.72f, 0.02f, 0.72f}, cream, 0).at(0, 1, 0);
    m.extrusion(outlines::star(0.3f), 1.06f, colour).at(0, 0.48f, 0);
    m.extrusion(outlines::heart(0.26f), 1.06f, colour).turned(0, 90, 0).at(0, 0.5f, 0);
    m.cylinder(0.22f, 0.03f, colour, 0).at(0, 1, 0);
}

void describeBlockTower(Model& m, Colour colour) {
    m.block({0.5f, 1, 0.6f}, colour, 0.06f).at(0.55f, 0, 0).mirrored();
    // Heights add up by hand: pillars to 1, the plank to 1.4, the cylinder to 2 and the cone above
    // it. Changing one means shifting whatever rests on it.
    m.block({1.8f, 0.4f, 0.7f}, sun, 0.06f).turned(0, 6, 0).at(0, 1, 0);
    m.cylinder(0.3f, 0.6f, grass).at(-0.45f, 1.4f, 0);
    // Its roof is not red: a red triangle over a shelf reads as a pointer on the screen.
    m.cone(0.4f, 0.6f, pink).at(-0.45f, 2, 0);
    m.extrusion({{-0.4f, 0}, {0.4f, 0}, {0, 0.55f}}, 0.55f, violet, 0.04f).at(0.42f, 1.4f, 0);
}

void describeBall(Model& m, Colour colour) {
    m.group([&](Model& g) {
         g.ball(0.5f, colour).striped(white, 6);
         // A thin cap cut from a slightly larger ovoid, 0.508 against 0.5, so that it covers the
         // point where the stripes meet instead of sinking into the ball. The group lifts both
         // together, which keeps them concentric.
         g.ovoid({.radii = Vec3(0.508f)}, sun, 0.95f, 1);
     }).at(0, 0.5f, 0);
}

/// It reads as a duck from every side, from behind too: its bill is wider than its neck, its eyes stand out at the
/// sides of its head, its wings are pale against its body and its tail, a shade deeper, turns up from its back.
void describeDuck(Model& m, Colour colour) {
    m.ball({0.45f, 0.36f, 0.55f}, colour).at(0, 0.35f, -0.05f).shadedTo(colour.mixed(orange, 0.35f));
    m.ball(0.32f, colour).at(0, 0.86f, 0.2f);
    m.tube({{0, 0.45f, -0.4f}, {0, 0.82f, -0.66f}}, {0.17f, 0.04f}, colour.mixed(orange, 0.3f));
    m.ball({0.12f, 0.2f, 0.3f}, colour.mixed(white, 0.5f)).turned(15, 0, 0).at(0.43f, 0.44f, -0.08f).mirrored();
    m.ball({0.25f, 0.08f, 0.2f}, coral.mixed(orange, 0.6f)).at(0, 0.78f, 0.5f);
    eyes(m, 0.6f, 0.09f).at(0, 0.96f, 0.34f);
}

void describeDrum(Model& m, Colour colour) {
    m.cylinder(0.55f, 0.7f, colour, 0);
    // Narrower but taller than the shell, so only its top 0.04 shows, as the drum's skin.
    m.cylinder(0.54f, 0.74f, cream, 0);
    m.torus(0.55f, 0.06f, sun).at(0, 0.06f, 0).repeated(2, {.at = {0, 0.64f, 0}});
    // The mirrored copy leans the other way, which turns six slanted cords into a zigzag of
    // twelve.
    m.box({0.04f, 0.66f, 0.04f}, white, 0).turned(0, 20, 28).at(0.17f, 0.38f, 0.53f).around(6).mirrored();
    m.tube({{-0.4f, 0.8f, -0.25f}, {0.25f, 0.8f, 0.2f}}, {0.025f, 0.06f}, kTimber).mirrored();
}

void describeSkittle(Model& m, Colour colour) {
    m.curvedLathe({{0.15f, 0}, {0.26f, 0.35f}, {0.11f, 0.8f}, {0.16f, 1.04f}, {0.11f, 1.16f}, {0, 1.2f}}, white);
    m.torus(0.115f, 0.03f, colour).at(0, 0.74f, 0).repeated(2, {.at = {0, 0.11f, 0}});
}

void describeRingStack(Model& m, Colour colour) {
    m.cylinder(0.6f, 0.12f, cream);
    // Rings shrink from radius 0.42 to 0.18 as they rise from y 0.25 to 1. Each is 0.28 thick but
    // only 0.25 above the last, so they overlap slightly and leave no gaps. The index starts at 1
    // for the colours.
    for (int i = 0; i < 4; ++i) m.torus(0.42f - 0.08f * i, 0.14f, bright(i + 1)).at(0, 0.25f + 0.25f * i, 0);
    m.ball(0.19f, colour).at(0, 1.28f, 0);
}

void describeSpinningTop(Model& m, Colour colour) {
    m.lathe({{0, 0}, {0.2f, 0.25f}, {0.55f, 0.48f}, {0.55f, 0.58f}, {0.3f, 0.78f}, {0, 0.84f}}, colour)
        .striped(cream, 10);
    m.torus(0.54f, 0.06f, sun).at(0, 0.53f, 0);
    m.tube({{0, 0.8f, 0}, {0, 1.12f, 0}}, {0.04f, 0.1f}, coral);
}

void describeDice(Model& m, Colour colour) {
    m.block(Vec3(0.9f), colour, 0.14f);
    // Takes a spot on the front face, measured from its middle, and swings it round the upright
    // axis to the wanted side. The pip is turned by the same yaw so that its thin direction still
    // points out of that face.
    const auto pip = [&](float x, float y, float yaw) {
        m.ball({0.09f, 0.09f, 0.02f}, ink).turned(0, yaw, 0).at(maths::euler(0, yaw, 0) * Vec3(x, 0.45f + y, 0.45f));
    };
    for (int face = 0; face < 4; ++face) {
        // Opposite sides add up to seven: 5 faces 2 and 3 faces 4. An odd count gets a middle pip,
        // each side gets one diagonal pair, and counts above 3 get the other diagonal too. So 5 is
        // 1 + 2 + 2, and 3 is 1 + 2.
        const int count = std::array{5, 3, 2, 4}[face];
        if (count % 2) pip(0, 0, 90.0f * face);
        for (float side : {-0.2f, 0.2f}) {
            pip(side, side, 90.0f * face);
            if (count > 3) pip(side, -side, 90.0f * face);
        }
    }
    m.ball({0.12f, 0.02f, 0.12f}, coral).at(0, 0.9f, 0);
}

void describeTrain(Model& m, Colour colour) {
    m.block({0.8f, 0.18f, 1.7f}, sun).at(0, 0.22f, 0);
    m.cylinder(0.33f, 0.95f, colour, 0.1f).turned(90, 0, 0).at(0, 0.7f, -0.15f);
    m.block({0.76f, 0.85f, 0.65f}, blue).at(0, 0.38f, -0.48f);
    // Wider than the cab by 0.01 on each side, so it shows only as side windows.
    m.box({0.78f, 0.3f, 0.36f}, cream, 0.01f).at(0, 0.95f, -0.48f);
    m.block({0.92f, 0.12f, 0.85f}, colour).at(0, 1.22f, -0.48f);
    m.cone(0.1f, 0.4f, sun, 0.19f, 0.03f).at(0, 0.98f, 0.5f);
    m.ball(0.12f, kLamplight).at(0, 0.7f, 0.8f).glowing();
    // Three wheels 0.55 apart, at z -0.55, 0 and 0.55, then mirrored to the other side. The height
    // equals the wheel radius, which sets them on the ground.
    cartWheel(m, 0.24f, violet).at(0.44f, 0.24f, -0.55f).repeated(3, {.at = {0, 0, 0.55f}}).mirrored();
}

void describeCar(Model& m, Colour colour) {
    m.block({1, 0.42f, 1.7f}, colour, 0.18f).at(0, 0.16f, 0);
    m.block({0.86f, 0.6f, 0.95f}, colour.lighter(0.15f), 0.2f).at(0, 0.42f, -0.12f);
    // Two crossed boxes make the glass: this one is wider than the cabin and gives the side
    // windows, the next is longer and gives the front and rear ones.
    m.box({0.88f, 0.22f, 0.55f}, kWater.lighter(0.6f), 0.02f).at(0, 0.73f, -0.12f);
    m.box({0.52f, 0.22f, 0.97f}, kWater.lighter(0.6f), 0.02f).at(0, 0.73f, -0.12f);
    m.ball(0.1f, kLamplight).at(0.28f, 0.4f, 0.81f).mirrored().glowing();
    cartWheel(m, 0.24f, ink).at(0.48f, 0.24f, -0.5f).repeated(2, {.at = {0, 0, 1}}).mirrored();
}

void describeBoat(Model& m, Colour colour) {
    // Only the lower half is built, and raising it by its own radius of 0.35 sets the keel at y 0.
    // The stretched cylinder after it is the deck that closes the open top.
    m.ovoid({.radii = {0.42f, 0.35f, 0.85f}}, colour, -1, 0).at(0, 0.35f, 0);
    m.cylinder(0.43f, 0.06f, colour.lighter(0.25f), 0.02f).scaled(1, 1, 2).at(0, 0.33f, 0);
    m.cylinder(0.035f, 1.25f, kTimber, 0).at(0, 0.35f, 0);
    // Both sails begin 0.06 out from the axis, clear of the mast's 0.035 radius, and are turned
    // about that axis.
    m.extrusion({{0.06f, 0}, {0.72f, 0}, {0.06f, 1.05f}}, 0.03f, white).turned(0, 75, 0).at(0, 0.5f, 0);
    m.extrusion({{0.06f, 0}, {0.55f, 0}, {0.06f, 0.85f}}, 0.03f, sun).turned(0, -75, 0).at(0, 0.5f, 0);
}

void describeRocket(Model& m, Colour colour) {
    m.curvedLathe({{0.25f, 0.25f}, {0.42f, 0.8f}, {0.33f, 1.4f}}, white);
    m.curvedLathe({{0.34f, 1.4f}, {0.2f, 1.72f}, {0, 1.95f}}, colour);
    // The fins reach down to y 0 while the body starts at 0.25, so the rocket stands on them.
    m.extrusion({{0.25f, 0.3f}, {0.65f, 0}, {0.65f, 0.45f}, {0.35f, 0.85f}}, 0.1f, colour, 0.03f).around(4);
    m.torus(0.16f, 0.04f, sun).turned(85, 0, 0).at(0, 1.05f, 0.4f);
    m.ball({0.16f, 0.16f, 0.06f}, sky).at(0, 1.05f, 0.39f);
}

void describeTeddy(Model& m, Colour colour) {
    m.ball({0.38f, 0.42f, 0.34f}, colour).at(0, 0.42f, 0);
    m.ball({0.4f, 0.35f, 0.34f}, colour).at(0, 1.05f, 0);
    m.ball({0.14f, 0.14f, 0.08f}, colour).at(0.3f, 1.35f, 0).mirrored();
    m.capsule({0.2f, 0.15f, 0.1f}, {0.34f, 0.15f, 0.45f}, 0.15f, colour).mirrored();
    m.capsule({0.32f, 0.65f, 0}, {0.5f, 0.42f, 0.15f}, 0.11f, colour).mirrored();
    m.ball({0.24f, 0.27f, 0.15f}, cream).at(0, 0.4f, 0.22f);
    m.ball({0.16f, 0.12f, 0.1f}, cream).at(0, 0.97f, 0.29f);
    m.ball(0.05f, ink).at(0, 1.01f, 0.38f);
    // The cone lies on its side with its tip just past the middle, at x -0.01, so it and its
    // mirror image join into a bow tie.
    m.cone(0.09f, 0.18f, coral).turned(0, 0, 90).at(0.17f, 0.74f, 0.28f).mirrored();
    eyes(m, 0.32f, 0.05f).at(0, 1.13f, 0.3f);
}

void describeCushion(Model& m, Colour colour) {
    m.block({1.2f, 0.36f, 1.2f}, colour, 0.18f);
    m.ball({0.56f, 0.24f, 0.56f}, colour.lighter(0.15f)).at(0, 0.22f, 0);
    m.ball({0.1f, 0.04f, 0.1f}, cream).at(0, 0.46f, 0);
    m.ball(0.09f, cream).at(0.57f, 0.18f, 0.57f).around(4);
}

void describeBooks(Model& m, Colour colour) {
    for (int i = 0; i < 3; ++i) {
        m.group([&](Model& g) {
             // The bottom book takes the prop's colour and the two above take theirs from bright.
             g.block({1.1f, 0.26f, 0.8f}, i == 0 ? colour : bright(i), 0.04f);
             // The pages stand 0.01 out of the cover at both ends and at the front but stop short
             // at the back, which leaves that side as the spine.
             g.block({1.12f, 0.17f, 0.74f}, cream, 0).at(0, 0.045f, 0.04f);
         })
            .turned(0, 17.0f * (i * 2 % 3 - 1), 0)
            .at(0, 0.26f * i, 0);
    }
}

void describeBucket(Model& m, Colour colour) {
    // The profile climbs the outside, crosses the rim and goes down the inside only to 0.55. The
    // sand disc at 0.58 hides where it stops, so lowering the sand would need a deeper inner wall.
    m.lathe({{0.32f, 0}, {0.44f, 0.75f}, {0.4f, 0.75f}, {0.36f, 0.55f}}, colour);
    m.lathe({{0.38f, 0.58f}, {0, 0.58f}}, sand);
    m.torus(0.43f, 0.045f, cream).at(0, 0.75f, 0);
    m.torus(0.44f, 0.03f, sun).swept(180).turned(-70, 0, 0).at(0, 0.72f, 0);
}

void describeSwimRing(Model& m, Colour colour) {
    // Lifted by the tube's own radius, so the ring lies on the ground.
    m.torus(0.55f, 0.24f, colour).striped(white, 8).at(0, 0.24f, 0);
}

}  // namespace

const Prop block{"Block", sky, Body::Box, describeBlock};
const Prop blockTower{"Block tower", blue, Body::Box, describeBlockTower};
const Prop ball{"Ball", coral, Body::Ball, describeBall};
const Prop duck{"Duck", Colour::hex(0xffd83d), Body::Round, describeDuck};
const Prop drum{"Drum", coral, Body::Round, describeDrum};
const Prop skittle{"Skittle", coral, Body::Round, describeSkittle};
const Prop ringStack{"Ring stack", coral, Body::Round, describeRingStack};
const Prop spinningTop{"Spinning top", violet, Body::Round, describeSpinningTop};
const Prop dice{"Dice", white, Body::Box, describeDice};
const Prop train{"Train", coral, Body::Box, describeTrain};
const Prop car{"Car", orange, Body::Box, describeCar};
const Prop boat{"Boat", blue, Body::Box, describeBoat};
const Prop rocket{"Rocket", coral, Body::Round, describeRocket};
const Prop teddy{"Teddy", kTimber, Body::Round, describeTeddy};
const Prop cushion{"Cushion", pink, Body::Box, describeCushion};
const Prop books{"Books", blue, Body::Box, describeBooks};
const Prop bucket{"Bucket", sky, Body::Round, describeBucket};
const Prop swimRing{"Swim ring", orange, Body::Round, describeSwimRing};

}  // namespace funfair::kit::props
