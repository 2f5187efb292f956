/*
 * Dresses a figure's trunk, arms and legs. `addBody` takes a row of `kCostumes` by the outfit's
 * number, colours the trunk from it and calls its `trim` for belts, buttons and badges, and then
 * adds the arms and legs. A part with no cloth falls back to fur and is dyed, which `dyedIfBare`
 * sees to. Many trims are placed on the same ovoid that is drawn as the trunk, as slightly grown
 * shells of it or by angles round and up, so they follow its shape if the build changes.
 */
#include "kit/figures/parts.h"

namespace funfair::kit::parts {
namespace {

using namespace palette;

const Anatomy kBuild;
const Ovoid& kTrunk = kBuild.body;

/// The colour of a garment, or none where the fur shows.
using Cloth = std::optional<Colour>;

// `cloth` must be the one that chose the shape's colour, so that fur is dyed and cloth keeps its
// own colour.
Shape& dyedIfBare(Shape& shape, Cloth cloth) {
    return cloth ? shape : shape.dyed();
}

/// A ring round the trunk at a height from -1 to 1: a belt, a hem, a collar.
Shape& addRing(Model& m, float height, float thickness, Colour colour) {
    // On a unit circle the half-width at `height` is the root of 1 - height * height: 0.968 at
    // -0.25. `pointAt` brings that to the trunk's size. The torus is round, so its depth is then
    // scaled by the ratio of the trunk's radii. Outside -1 to 1 there is no root to take.
    const Vec3 side = kTrunk.pointAt({std::sqrt(1 - height * height), height, 0});
    return m.torus(side.x, thickness, colour)
        .scaled(1, 1, kTrunk.radii.z / kTrunk.radii.x)
        .at(0, side.y, 0)
        .downTo(Detail::Medium);
}

void addBand(Model& m, float bottom, float top, Colour colour) {
    // Grown by 0.01 so that the band lies over the trunk and does not flicker against it.
    m.ovoid(kTrunk.grown(0.01f), colour, bottom, top).downTo(Detail::Medium);
}

Shape& addButton(Model& m, float around, float up, float radius, Colour colour) {
    return m.ball({radius, radius, radius * 0.6f}, colour)
        .at(0, 0, 0.008f)
        .on(kTrunk, around, up)
        .downTo(Detail::Medium);
}

void addBadge(Model& m, Outline outline, float around, float up, Colour colour) {
    m.extrusion(std::move(outline), 0.024f, colour, 0.006f)
        .at(0, 0, 0.014f)
        .on(kTrunk, around, up)
        .downTo(Detail::Medium);
}

void addBow(Model& m, Colour colour) {
    m.group([&](Model& bow) {
         bow.tube({{0.01f, 0, 0}, {0.085f, 0, 0}}, {0.018f, 0.05f}, colour).scaled(1, 1, 0.55f).mirrored();
         bow.ball(0.03f, colour.darker(0.1f));
     })
        .at(kTrunk.point(0, 33, 0.03f))
        .downTo(Detail::Medium);
}

// A ring of `count` balls, until coarse detail replaces it with one cone. For the tutu that cone
// is 0.34 + 0.11 = 0.45 at the hem and 0.238 at the top.
void addFrill(Model& m, float y, float radius, float size, int count, Colour colour) {
    m.ball({size, size * 0.45f, size * 1.3f}, colour)
        .turned(16, 0, 0)
        .at(0, y, radius)
        .around(count)
        .fineness(0.7f)
        .downTo(Detail::Medium);
    m.cone(radius + size, 0.1f, colour, radius * 0.7f).at(0, y - 0.04f, 0).upTo(Detail::Coarse);
}

void bare(Model& m) {
    m.disc({0.185f, 0.2f}, cream).on(kTrunk, 0, -6).glowing(kSoftGlow / 2);
}

void dungarees(Model& m) {
    // The bib starts at 0, just under the trousers' top at 0.02, so no gap shows. It covers 38
    // degrees to each side, and the front strap, 15 wide and centred on 29, ends inside it at
    // 36.5.
    m.ovoid(kTrunk.grown(0.01f), blue, 0, 0.46f).swept(76);
    m.ovoid(kTrunk.grown(0.01f), blue, 0, 0.9f).swept(15).turned(0, 29, 0).mirrored().downTo(Detail::Medium);
    m.ovoid(kTrunk.grown(0.01f), blue, 0, 0.9f).swept(15).turned(0, 155, 0).mirrored().downTo(Detail::Medium);
    addButton(m, 29, 22, 0.03f, sun).mirrored();
    m.disc({0.075f, 0.055f}, blue.lighter(0.35f)).at(0, 0, 0.014f).on(kTrunk, 0, 6).downTo(Detail::Medium);
}

void sailor(Model& m) {
    for (float height : {-0.1f, 0.16f}) addBand(m, height, height + 0.12f, blue);
    m.ovoid(kTrunk.grown(0.016f), kNavy, 0.48f, 1);
    m.tube({kTrunk.point(0, 30, 0.035f), kTrunk.point(12, 10, 0.02f)}, {0.035f, 0.02f}, sun)
        .mirrored()
        .downTo(Detail::Medium);
}

void hero(Model& m) {
    // At -0.25, the default waist, so that the belt hides the line between top and trousers.
    addRing(m, -0.25f, 0.028f, sun);
    addBadge(m, outlines::star(0.115f), 0, 12, sun);
    // Up the outside and down the lining.
    m.lathe(
         {{0.45f, 0.27f}, {0.39f, 0.52f}, {0.3f, 0.76f}, {0.18f, 0.9f}, {0.29f, 0.75f}, {0.38f, 0.51f}, {0.44f, 0.27f}},
         Colour::hex(0xe8405c))
        .swept(150)
        .turned(4, 180, 0)
        .at(0, 0, 0.01f);
}

void tutu(Model& m) {
    addFrill(m, 0.44f, 0.34f, 0.11f, 11, white);
    addRing(m, -0.25f, 0.035f, violet);
    addBadge(m, outlines::heart(0.07f), 0, 14, white);
}

void tuxedo(Model& m) {
    m.disc({0.12f, 0.25f}, white).on(kTrunk, 0, 22);
    addBow(m, pink);
    for (float up : {12.0f, -3.0f}) addButton(m, 0, up, 0.019f, ink);
    addButton(m, 42, 18, 0.032f, sun);
}

void jumper(Model& m) {
    addBand(m, -0.05f, 0.25f, cream);
    for (float around : {-40.0f, 0.0f, 40.0f}) {
        m.disc(Vec2(0.042f), coral).sides(4).at(0, 0, 0.014f).on(kTrunk, around, 6).downTo(Detail::Medium);
    }
    addRing(m, -0.45f, 0.026f, leaf.darker(0.15f));
    addRing(m, 0.66f, 0.062f, sun).downTo(Detail::Coarse);
    m.box({0.1f, 0.24f, 0.04f}, sun, 0.02f).turned(-18, 22, 10).at(kTrunk.point(26, 18, 0.03f));
}

void clown(Model& m) {
    // The striped shell reaches from -0.8 to 0.8, so it covers the waist, where the top and the
    // violet trousers would otherwise meet in view.
    m.ovoid(kTrunk.grown(0.006f), sun, -0.8f, 0.8f).striped(sky, 10).fineness(1.2f);
    addFrill(m, 0.84f, 0.23f, 0.085f, 9, white);
    for (float up : {14.0f, -12.0f}) m.ball(0.05f, coral).at(kTrunk.point(0, up, 0.025f));
}

void astronaut(Model& m) {
    addRing(m, 0.66f, 0.045f, orange);
    addRing(m, -0.35f, 0.024f, orange);
    m.box({0.22f, 0.14f, 0.06f}, kNavy, 0.025f).turned(-12, 0, 0).at(kTrunk.point(0, 9));
    const std::array lamps{coral, sun, grass};
    // `i - 1` centres the row: -0.06, 0 and 0.06. The lamps start from the same point as the
    // panel, so the two must be moved together.
    for (int i = 0; i < 3; ++i)
        m.ball(0.021f, lamps[i]).at(kTrunk.point(0, 9) + Vec3(0.06f * (i - 1), 0.006f, 0.028f)).glowing(0.7f);
    m.capsule({0.1f, 0.56f, -0.33f}, {0.1f, 0.74f, -0.29f}, 0.09f, kSteel).shadedTo(orange).mirrored();
}

void guard(Model& m) {
    addRing(m, -0.25f, 0.03f, white);
    m.box({0.09f, 0.08f, 0.04f}, kGold, 0.015f).at(kTrunk.point(0, -14, 0.02f));
    for (float up : {4.0f, 22.0f}) addButton(m, 0, up, 0.022f, kGold);
    addBadge(m, outlines::star(0.055f), -34, 16, kGold);
    m.ball({0.085f, 0.035f, 0.075f}, kGold).turned(0, 0, -25).at(0.27f, 0.85f, 0).mirrored();
}

void burglar(Model& m) {
    for (float height : {-0.2f, 0.1f, 0.4f}) addBand(m, height, height + 0.15f, ink);
    // An ovoid of its own, so that the sack's neck and patch are placed by angles on it and not on
    // the trunk.
    const Ovoid sack{{0.05f, 0.66f, -0.38f}, {0.19f, 0.2f, 0.15f}, 0.25f};
    m.ovoid(sack, sand);
    m.cone(0.03f, 0.09f, sand, 0.08f).at(sack.point(0, 90, -0.02f));
    m.disc(Vec2(0.07f), kGold.darker(0.1f)).on(sack, 180, 0);
}

void sport(Model& m) {
    addRing(m, -0.3f, 0.02f, white);
    for (float around : {0.0f, 180.0f}) {
        m.disc(Vec2(0.115f), white).on(kTrunk, around, 10);
        addBadge(m,
                 {{-0.02f, -0.07f},
                  {0.02f, -0.07f},
                  {0.02f, 0.04f},
                  {0.05f, 0.02f},
                  {0.05f, 0.05f},
                  {0.015f, 0.075f},
                  {-0.02f, 0.075f}},
                 around, 10, ink);
    }
}

struct Costume {
    void (*trim)(Model&);
    Cloth top;
    Cloth sleeves;
    Cloth trousers;
    Colour shoes = white;
    /// Where the trousers end on the trunk, -1 to 1.
    float waist = -0.25f;
};

// In the order of `Outfit`. Each row needs a `trim`, as `addBody` calls it without a check; a
// figure with no outfit uses `bare`.
const std::array<Costume, kCountOf<Outfit>> kCostumes{{
    {.trim = bare},
    {.trim = dungarees, .trousers = blue, .waist = 0.02f},
    {.trim = sailor, .top = white, .sleeves = white, .trousers = kNavy},
    {.trim = hero, .top = blue, .sleeves = blue, .trousers = kNavy, .shoes = sun},
    {.trim = tutu, .top = pink, .trousers = pink.lighter(0.6f), .shoes = pink},
    {.trim = tuxedo, .top = kNavy, .sleeves = kNavy, .trousers = kNavy},
    {.trim = jumper, .top = leaf, .sleeves = leaf, .shoes = wood, .waist = -0.45f},
    {.trim = clown, .top = sun, .sleeves = sky, .trousers = violet, .shoes = coral},
    {.trim = astronaut, .top = white, .sleeves = white, .trousers = white, .shoes = orange},
    {.trim = guard, .top = kNavy, .sleeves = kNavy, .trousers = blue, .shoes = ink},
    {.trim = burglar, .top = white, .sleeves = ink, .trousers = ink},
    {.trim = sport, .top = sun, .trousers = leaf, .waist = -0.3f},
}};

void addArms(Model& m, Cloth sleeves) {
    const Vec3 hand = kBuild.hand();
    // The sleeve stops 0.05 above the hand's centre, inside the glove's ball of about 0.1. The
    // glove is on another bone, and this overlap hides the joint when the hand turns.
    dyedIfBare(m.tube({kBuild.shoulder, hand + axis::up * 0.05f}, {0.095f, 0.076f}, sleeves.value_or(kFur)), sleeves)
        .bone(bones::ArmRight)
        .mirrored(bones::ArmLeft)
        .fineness(0.9f);
    m.group([](Model& glove) {
         glove.ball({0.095f, 0.1f, 0.1f}, white);
         glove.ball({0.036f, 0.046f, 0.04f}, white).at(-0.02f, 0.012f, 0.088f).downTo(Detail::Fine);
         glove.cylinder(0.094f, 0.06f, white, 0.02f).at(0, 0.05f, 0).downTo(Detail::Fine);
     })
        .at(hand)
        .glowing(kSoftGlow / 2)
        .bone(bones::HandRight)
        .mirrored(bones::HandLeft);
}

void addLegs(Model& m, const Costume& costume) {
    m.group([&](Model& leg) {
         const Cloth cloth = costume.trousers;
         dyedIfBare(leg.tube({{0, kBuild.hip.y, 0}, {0, 0.15f, 0}}, {0.128f, 0.094f}, cloth.value_or(kShadedFur)),
                    cloth)
             .fineness(0.9f);
         const Ovoid shoe{{0, 0.035f, 0.04f}, {0.122f, 0.125f, 0.17f}};
         leg.ovoid(shoe, costume.shoes, 0, 1);
         // The sole is a flat half, 0.035 deep, below a centre at 0.035, so it rests on the floor
         // at 0. The upper above it reaches 0.16, over the leg's end at 0.15.
         leg.ovoid({shoe.centre, {shoe.radii.x, 0.035f, shoe.radii.z}}, kSteel, -1, 0).downTo(Detail::Coarse);
     })
        .turned(0, 7, 0)
        .at(kBuild.hip.x, 0, 0)
        .bone(bones::LegRight)
        .mirrored(bones::LegLeft);
}

}  // namespace

void addBody(Model& m, Outfit outfit) {
    const Costume& costume = kCostumes[static_cast<int>(outfit)];
    m.group([&](Model& trunk) {
         // Two empty cloths are equal as well, so a bare figure, like one in a single colour such
         // as the tuxedo, gets one trunk with no line at the waist. Otherwise the trunk is cut
         // there, and a bare lower part takes the shaded fur, as bare legs do.
         if (costume.top == costume.trousers) {
             const Colour colour = costume.top.value_or(kFur);
             dyedIfBare(trunk.ovoid(kTrunk, colour), costume.top).shadedTo(colour * kShadedFur);
         } else {
             dyedIfBare(trunk.ovoid(kTrunk, costume.top.value_or(kFur), costume.waist, 1), costume.top);
             dyedIfBare(trunk.ovoid(kTrunk, costume.trousers.value_or(kShadedFur), -1, costume.waist),
                        costume.trousers);
         }
         costume.trim(trunk);
     }).bone(bones::Body);
    addArms(m, costume.sleeves);
    addLegs(m, costume);
}

}  // namespace funfair::kit::parts
