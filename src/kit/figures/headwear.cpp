/*
 * Adds hair and hats to a figure's head. `addHeadwear` finds the hair in `kHairStyles` and the hat
 * in `kHats` by their enum numbers, and draws each in a group on the head's bone. Hair is
 * described directly on the skull, while a hat is described upright about its origin, then tilted
 * and moved to the seat that the hairstyle names. So the hair decides where a hat goes, even when
 * it is `None`. `addHat` skips the seat and draws a hat alone at the origin.
 */
#include "kit/figures/parts.h"

namespace funfair::kit::parts {
namespace {

using namespace palette;

const Ovoid kSkull = Anatomy{}.head;
constexpr Colour kChestnut = Colour::hex(0x7a4630);

/// A lock of hair that lies on the head between two points of it.
Shape& addLock(Model& m, Vec2 from, Vec2 to, float radius, Colour colour) {
    // Averaging the angles gives a point that is again on the skull, where a straight line between
    // the ends would cut through it. The root is 0.02 under the surface, and the tip 0.02 above.
    const Vec2 middle = (from + to) / 2.0f;
    return m
        .tube({kSkull.point(from.x, from.y, -0.02f), kSkull.point(middle.x, middle.y), kSkull.point(to.x, to.y, 0.02f)},
              {radius * 0.8f, radius, radius * 0.3f}, colour)
        .fineness(0.8f);
}

void addFringe(Model& m, Colour colour) {
    for (float around : {-42.0f, -14.0f, 14.0f, 42.0f}) addLock(m, {around * 0.7f, 76}, {around, 26}, 0.085f, colour);
}

void tuft(Model& m) {
    for (float lean : {-1.0f, 0.0f, 1.0f}) {
        const float height = lean == 0 ? 0.2f : 0.13f;
        m.tube({{0, -0.03f, 0}, {0.05f * lean, height * 0.6f, 0.02f}, {0.14f * lean + 0.03f, height, 0.08f}},
               {0.04f, 0.055f, 0.014f}, sun)
            .scaled(1.35f)
            .at(kSkull.point(0, 58));
    }
}

void quiff(Model& m) {
    for (float row : {0.0f, 1.0f, 2.0f}) {
        const float up = 34 + 17 * row;
        m.tube({kSkull.point(-42 - 12 * row, up, -0.03f), kSkull.point(-8, up + 4, 0.04f),
                kSkull.point(30 + 8 * row, up + 2, 0.08f), kSkull.point(40 + 10 * row, up + 10, 0.22f)},
               {0.06f, 0.11f, 0.09f, 0.02f}, sky)
            .shadedTo(blue);
    }
}

void mohawk(Model& m) {
    // Six spikes, from 44 to 174 degrees: past 90 the angle goes over the crown and down the back.
    for (float up = 44; up < 180; up += 26) {
        m.tube({kSkull.point(0, up, -0.02f), kSkull.point(0, up + 6, 0.22f)}, {0.095f, 0.02f}, grass)
            .shadedTo(leaf)
            .scaled(0.7f, 1, 1);
    }
}

void curls(Model& m) {
    const Colour colour = orange.mixed(sun, 0.4f);
    m.ball(0.15f, colour).at(kSkull.point(0, 90, 0.02f));
    for (int i = 0; i < 7; ++i)
        m.ball(0.115f, colour.darker(i % 2 * 0.06f)).at(kSkull.point(i * 360.0f / 7, 57, 0.02f)).fineness(0.8f);
    for (float around : {-34.0f, 0.0f, 34.0f})
        m.ball(0.085f, colour).at(kSkull.point(around, 36, 0.01f)).fineness(0.8f);
}

void pigtails(Model& m) {
    addFringe(m, sun);
    m.group([](Model& tail) {
         tail.tube({{0, 0, 0}, {0.15f, -0.03f, 0}, {0.21f, -0.27f, 0}}, {0.05f, 0.115f, 0.04f}, sun).fineness(1.3f);
         tail.ball(0.06f, sky).at(0.02f, 0.015f, 0.02f);
     })
        .at(kSkull.point(92, 14))
        .mirrored();
}

void fringe(Model& m) {
    // A shell 0.03 outside the skull, in two parts that meet at a height of 0.72. This one closes
    // the top all the way round.
    m.ovoid(kSkull.grown(0.03f), kChestnut, 0.72f, 1);
    // Covers 220 degrees round the back and leaves 140 open for the face. That puts its edges 70
    // degrees to each side, where the mirrored lock below comes down to soften them.
    m.ovoid(kSkull.grown(0.03f), kChestnut, -0.3f, 0.72f).swept(220).turned(0, 180, 0);
    addFringe(m, kChestnut);
    addLock(m, {62, 55}, {70, -20}, 0.09f, kChestnut).mirrored();
}

void bun(Model& m) {
    for (float around : {22.0f, 58.0f}) addLock(m, {around * 0.2f, 72}, {around, 30}, 0.09f, violet).mirrored();
    m.ball(0.15f, violet).at(kSkull.point(0, 88, 0.12f));
    m.torus(0.1f, 0.03f, sun).at(kSkull.point(0, 88, 0.03f));
}

// Hats stand on their origin, and are small enough to sit between a pair of ears.

void party(Model& m) {
    m.cone(0.17f, 0.42f, sky).striped(white, 8).fineness(1.3f);
    m.torus(0.165f, 0.03f, pink).at(0, 0.02f, 0);
    m.ball(0.06f, sun).at(0, 0.43f, 0);
}

void cap(Model& m) {
    m.dome({0.29f, 0.22f, 0.29f}, blue).striped(white, 6).at(0, -0.06f, 0);
    m.ball({0.22f, 0.026f, 0.2f}, sun).turned(6, 0, 0).at(0, -0.04f, 0.26f);
    m.ball(0.03f, sun).at(0, 0.165f, 0);
}

void crown(Model& m) {
    m.cone(0.17f, 0.12f, kGold, 0.19f);
    m.dome({0.15f, 0.1f, 0.15f}, violet).at(0, 0.11f, 0);
    m.torus(0.175f, 0.032f, white).at(0, 0.015f, 0);
    m.group([](Model& point) {
         point.tube({{0, 0.1f, 0.145f}, {0, 0.23f, 0.21f}}, {0.05f, 0.014f}, kGold);
         point.ball(0.028f, kGold).at(0, 0.25f, 0.22f);
         point.ball(0.026f, sky).at(0, 0.085f, 0.188f).glowing(0.4f);
     })
        .around(5)
        .fineness(0.8f);
}

void topHat(Model& m) {
    m.cylinder(0.27f, 0.035f, kNavy, 0.017f);
    m.cone(0.155f, 0.34f, kNavy, 0.19f, 0.025f);
    // The band flares with the hat, whose radius is about 0.159 at the band's foot and 0.167 at
    // its top. Radii of 0.166 and 0.174 keep it some 0.007 outside.
    m.cone(0.166f, 0.08f, pink, 0.174f).at(0, 0.035f, 0);
}

void cowboy(Model& m) {
    const Colour felt = wood.lighter(0.2f);
    m.curvedLathe({{0, 0}, {0.25f, 0}, {0.38f, 0.05f}, {0.37f, 0.075f}, {0.24f, 0.035f}, {0.1f, 0.03f}}, felt)
        .scaled(1, 1, 0.9f);
    m.ball({0.135f, 0.21f, 0.175f}, felt).at(0.045f, 0.07f, 0).mirrored();
    m.torus(0.175f, 0.024f, cream).at(0, 0.06f, 0);
    m.extrusion(outlines::star(0.06f), 0.02f, kGold).turned(-18, 0, 0).at(0, 0.15f, 0.165f);
}

void wizard(Model& m) {
    m.ball({0.33f, 0.028f, 0.33f}, violet).at(0, 0.015f, 0);
    m.cone(0.19f, 0.28f, violet, 0.1f);
    // The bent tip starts 0.02 below the top of the cone and a little wider than it, 0.105 to 0.1,
    // which hides the join.
    m.tube({{0, 0.26f, 0}, {0.03f, 0.42f, -0.02f}, {0.17f, 0.48f, -0.04f}}, {0.105f, 0.02f}, violet);
    m.torus(0.18f, 0.026f, sun).at(0, 0.055f, 0);
    m.extrusion(outlines::star(0.062f), 0.02f, sun).turned(-18, 0, 0).at(0, 0.18f, 0.135f).glowing(0.5f);
}

void propeller(Model& m) {
    m.dome({0.25f, 0.19f, 0.25f}, sun).striped(sky, 6).at(0, -0.04f, 0);
    m.torus(0.245f, 0.022f, leaf).at(0, -0.03f, 0);
    m.capsule({0, 0.14f, 0}, {0, 0.27f, 0}, 0.018f, kSteel);
    // The blade is tilted before it is copied round the axis, so the two slope opposite ways, as
    // on a real propeller.
    m.ball({0.11f, 0.014f, 0.05f}, pink).turned(30, 0, 0).at(0.12f, 0.25f, 0).around(2);
}

void chef(Model& m) {
    m.cylinder(0.17f, 0.2f, white, 0.02f).shadedTo(kSteel);
    m.ball(0.125f, white).at(0, 0.26f, 0.12f).around(5).fineness(0.8f);
    m.ball(0.14f, white).at(0, 0.32f, 0);
}

struct HairStyle {
    void (*describe)(Model&);
    /// Where it leaves room for a hat: degrees round and up the head, and the height above it.
    Vec3 hatSeat;
};

// In the order of `Hair`. `None` has no function but still needs a seat. Tall hair moves the seat
// or lifts it: the mohawk's is 95 degrees round and 58 up, beside the crest.
constexpr std::array<HairStyle, kCountOf<Hair>> kHairStyles{{
    {nullptr, {35, 80, 0}},
    {tuft, {170, 72, 0}},
    {quiff, {200, 80, 0.16f}},
    {mohawk, {95, 58, 0}},
    {curls, {35, 82, 0.13f}},
    {pigtails, {35, 80, 0.04f}},
    {fringe, {35, 80, 0.05f}},
    {bun, {100, 56, 0.02f}},
}};
constexpr std::array<void (*)(Model&), kCountOf<Hat>> kHats{nullptr, party,  cap,       crown, topHat,
                                                            cowboy,  wizard, propeller, chef};

}  // namespace

void addHat(Model& m, Hat hat) {
    if (const auto describe = kHats[static_cast<int>(hat)]) m.group(describe);
}

void addHeadwear(Model& m, Hair hair, Hat hat) {
    const HairStyle& style = kHairStyles[static_cast<int>(hair)];
    if (style.describe) m.group(style.describe).bone(bones::Head);
    if (const auto describe = kHats[static_cast<int>(hat)]) {
        // The tilt points the hat's up axis straight out from the head at the seat, so a seat 80
        // degrees up leans it by 10. The hat is then sunk by 0.04, so that its flat foot leaves no
        // gap on the round head: the quiff's 0.16 becomes 0.12.
        const Vec3 seat = style.hatSeat;
        const Quat tilt = maths::fromToRotation(axis::up, Ovoid::direction(seat.x, seat.y));
        m.group(describe)
            .turned(maths::eulerAngles(tilt))
            .at(kSkull.point(seat.x, seat.y, seat.z - 0.04f))
            .bone(bones::Head);
    }
}

}  // namespace funfair::kit::parts
