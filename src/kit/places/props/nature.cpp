/*
 * Builds trees, plants, a snowman and a cloud out of simple solids. A Prop constant at the end
 * ties a label, a colour and a Body to one describe function, which is handed a Model and a Colour
 * and adds its shapes to that Model. No state is kept between calls. The trees other than the palm
 * stand on a shared trunk helper, and some props reuse others: the fruit tree starts from the
 * plain tree, the flowers from the tuft. Sizes that must meet are mostly repeated as plain
 * numbers, so moving one part often means moving its neighbours.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

void trunk(Model& m, float height) {
    m.lathe({{0.38f, 0}, {0.25f, 0.35f}, {0.19f, height}}, wood.lighter(0.1f)).fineness(0.8f);
}

void describeTree(Model& m, Colour colour) {
    trunk(m, 2.2f);
    puff(m, {1.35f, 1.25f, 1.35f}, colour).at(0, 3.3f, 0);
    puff(m, {0.95f, 0.8f, 0.95f}, colour).at(0.3f, 2.5f, 0.85f).around(3);
}

// The colour passed in paints only the fruit; the foliage is fixed to leaf. Fruit positions are
// tied by hand to the puffs of describeTree, so changing that tree can leave the fruit floating or
// buried.
void describeFruitTree(Model& m, Colour colour) {
    describeTree(m, leaf);
    m.ball(0.17f, colour).at(0.55f, 2.65f, 1.72f).around(3);
    m.ball(0.17f, colour).at(-0.75f, 3.55f, 1.07f).around(5);
}

void describePoplar(Model& m, Colour colour) {
    trunk(m, 1.3f);
    m.ovoid({.radii = {1.05f, 1.9f, 1.05f}, .taper = 0.35f}, colour.lighter(0.14f))
        .at(0, 2.8f, 0)
        .shadedTo(shade(colour, 0.18f))
        .fineness(0.7f);
}

void describePine(Model& m, Colour colour) {
    trunk(m, 1);
    // Each tier is narrower, shorter and higher than the last, and starts below the tip of the one
    // under it. Tier 0 spans y 0.8 to 2.7 with radius 1.5, tier 1 spans 1.85 to 3.55 with 1.14,
    // and tier 2 spans 2.9 to 4.4 with 0.78. The trunk, 1 high, ends inside tier 0.
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.5f - 0.36f * tier;
        m.lathe({{0, 0}, {radius, 0.05f}, {radius * 0.95f, 0.25f}, {0, 1.9f - 0.2f * tier}}, colour.lighter(0.3f))
            .at(0, 0.8f + 1.05f * tier, 0)
            .shadedTo(shade(colour, 0.1f))
            .fineness(0.7f);
    }
}

void describePalm(Model& m, Colour colour) {
    // Both the last point of the trunk and the origin of the leaf group, so the leaves stay
    // attached when the palm is made taller or leans further.
    const Vec3 crown(0.5f, 4, 0);
    m.tube({{0, 0.1f, 0}, {0.1f, 2, 0}, crown}, {0.3f, 0.17f}, kTimber).shadedTo(wood).fineness(0.7f);
    m.group([&](Model& g) {
         g.dome({0.45f, 0.45f, 1.15f}, colour.lighter(0.1f)).turned(18, 0, 0).at(0, -0.25f, 1).fineness(0.6f).around(6);
         g.ball(0.2f, wood).at(0, -0.3f, 0.26f).around(3);
     }).at(crown);
}

void describeBush(Model& m, Colour colour) {
    // The ovoid is cut off at half its radius below the centre, and lifting it by that same half
    // puts the cut on the ground. With radii.y = 0.68 the centre goes to 0.34, the cut to 0 and
    // the top to 1.02. Changing the -0.5 without the division by 2 would sink or float the mound.
    const auto mound = [&](Vec3 radii, Vec3 at) {
        m.ovoid({.radii = radii}, colour.lighter(0.14f), -0.5f, 1)
            .at(at + axis::up * (radii.y / 2))
            .shadedTo(shade(colour, 0.14f))
            .fineness(0.8f);
    };
    mound({0.7f, 0.68f, 0.65f}, {0, 0, 0});
    mound({0.48f, 0.44f, 0.46f}, {0.66f, 0, 0.12f});
    mound({0.42f, 0.38f, 0.42f}, {-0.66f, 0, 0.08f});
}

// Returns the finished group so that the caller can turn and place the whole flower. The head is a
// group of its own, which lets it tilt by 22 degrees while the stem stays upright.
Shape& bloom(Model& m, float height, Colour colour) {
    Outline petals;
    for (int i = 0; i < 15; ++i) {
        // Three points make one petal and i / 3 picks which of the five, 72 degrees apart. The
        // first point is the notch between petals at radius 0.1, the other two the petal's outer
        // edge at 0.21. So i = 0, 1, 2 give -36, -15 and 15 degrees, and i = 3 is the next notch
        // at 36.
        const Vec3 out = maths::yawDirection(72.0f * (i / 3) + std::array{-36.0f, -15.0f, 15.0f}[i % 3]);
        petals.push_back(Vec2(out.x, out.z) * (i % 3 ? 0.21f : 0.1f));
    }
    return m
        .group([&](Model& g) {
            g.lathe({{0.02f, 0}, {0.02f, height}}, leaf).sides(3);
            g.group([&](Model& head) {
                 head.extrusion(petals, 0, colour).turned(90, 0, 0).glowing(0.3f);
                 // The centre changes to orange on a sun-coloured flower, where it would otherwise
                 // vanish into the petals.
                 head.dome({0.075f, 0.05f, 0.075f}, colour == sun ? orange : sun);
             })
                .turned(22, 0, 0)
                .at(0, height, 0);
        })
        .downTo(Detail::Coarse);
}

void describeTuft(Model& m, Colour colour) {
    m.extrusion({{-0.07f, 0}, {0.07f, 0}, {0, 0.38f}}, 0, colour)
        .turned(20, 0, 0)
        .at(0, 0, 0.06f)
        .around(4)
        .glowing(0.4f);
}

void describeFlowers(Model& m, Colour colour) {
    describeTuft(m, leaf);
    bloom(m, 0.5f, colour).at(0, 0, 0.12f);
    bloom(m, 0.34f, colour.lighter(0.3f)).turned(0, 130, 0).at(0.28f, 0, -0.16f);
    bloom(m, 0.4f, colour).turned(0, 220, 0).at(-0.26f, 0, -0.18f);
}

void describeToadstool(Model& m, Colour colour) {
    // The spots are placed on this same ovoid and follow it when it changes. The stalk height and
    // the sand disc below repeat its 0.6 by hand and do not.
    const Ovoid cap{.centre = {0, 0.6f, 0}, .radii = {0.6f, 0.48f, 0.6f}};
    m.cone(0.26f, 0.6f, cream, 0.18f, 0.08f);
    m.ovoid(cap, colour, 0, 1);
    // A flat disc that closes the underside, since only the upper half of the cap is built.
    m.lathe({{0, 0.6f}, {0.6f, 0.6f}}, sand);
    m.disc(Vec2(0.1f), cream).on(cap, 0, 24).around(5);
    m.disc(Vec2(0.08f), cream).on(cap, 36, 58).around(3);
}

void describeRock(Model& m, Colour colour) {
    m.lathe({{0.7f, 0}, {0.78f, 0.35f}, {0.45f, 0.8f}, {0, 0.88f}}, colour).sides(6).scaled(1.1f, 1, 0.9f);
    m.lathe({{0.36f, 0}, {0.38f, 0.2f}, {0.2f, 0.42f}, {0, 0.45f}}, colour.lighter(0.15f)).sides(5).at(0.72f, 0, 0.4f);
}

void describePumpkin(Model& m, Colour colour) {
    m.ball({0.3f, 0.42f, 0.36f}, colour).at(0, 0.42f, 0.24f).shadedTo(shade(colour, 0.12f)).around(6).fineness(0.8f);
    m.tube({{0, 0.7f, 0}, {0.02f, 0.92f, 0}, {0.12f, 1.02f, 0}}, {0.09f, 0.05f}, leaf);
}

void describeSnowman(Model& m, Colour colour) {
    m.ball({0.65f, 0.58f, 0.65f}, white).at(0, 0.55f, 0);
    m.ball(0.45f, white).at(0, 1.4f, 0);
    // The scarf covers the joint: the body reaches up to 1.13 and the head down to 0.95, and 1.07
    // lies between them.
    m.torus(0.36f, 0.11f, colour).at(0, 1.07f, 0);
    m.cone(0.36f, 0.6f, colour).turned(0, 0, 12).at(-0.05f, 1.68f, 0);
    m.cone(0.07f, 0.32f, orange).turned(90, 0, 0).at(0, 1.38f, 0.42f);
    eyes(m, 0.32f, 0.06f).at(0, 1.5f, 0.4f);
}

void describeCloud(Model& m, Colour colour) {
    struct Billow {
        float x, z, radius;
    };
    // Only the first entry names Billow; the list takes its type from that one and the others are
    // initialised to match. Height and width both scale with the radius, so the largest billow
    // dips to 0.93 - 1.275 = -0.345, a little below the prop's origin.
    for (const auto [x, z, radius] : {Billow{0, 0, 1.5f}, {1.6f, 0.2f, 1.1f}, {-1.6f, -0.1f, 1}, {2.7f, 0, 0.65f}}) {
        m.ball({radius * 1.15f, radius * 0.85f, radius}, colour)
            .at(x, radius * 0.62f, z)
            .shadedTo(colour * Colour::hex(0xd3e0fb))
            .glowing(0.75f)
            .fineness(0.85f);
    }
}

}  // namespace

// A const at namespace scope is private to its file unless an earlier declaration makes it extern,
// so a new prop meant for use elsewhere needs such a declaration too.
const Prop tree{"Tree", leaf, Body::Post, describeTree};
const Prop fruitTree{"Fruit tree", coral, Body::Post, describeFruitTree};
const Prop poplar{"Poplar", Colour::hex(0x5cc45a), Body::Post, describePoplar};
const Prop pine{"Pine", Colour::hex(0x2fa874), Body::Post, describePine};
const Prop palm{"Palm", leaf, Body::Post, describePalm};
const Prop bush{"Bush", leaf, Body::Box, describeBush};
const Prop flowers{"Flowers", pink, Body::Round, describeFlowers};
const Prop tuft{"Tuft", leaf, Body::Round, describeTuft};
const Prop toadstool{"Toadstool", coral, Body::Round, describeToadstool};
const Prop rock{"Rock", kSteel, Body::Round, describeRock};
const Prop pumpkin{"Pumpkin", orange, Body::Round, describePumpkin};
const Prop snowman{"Snowman", coral, Body::Round, describeSnowman};
const Prop cloud{"Cloud", white, Body::Box, describeCloud};

}  // namespace funfair::kit::props
