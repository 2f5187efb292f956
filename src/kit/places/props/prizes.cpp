/*
 * Models small rewards and treasures, several of them glowing, with one stateless describe
 * function for each and a Prop constant that binds it to a label, a colour and a Body. The colour
 * passed in paints the main body, while trims such as plinths, bands and ribbons mostly have fixed
 * colours. Details are laid over larger solids with a small overhang rather than cut into them, so
 * the small differences between sizes matter.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

void describeCoin(Model& m, Colour colour) {
    m.group([&](Model& g) {
         g.lathe({{0.4f, -0.06f}, {0.4f, 0.06f}}, colour.darker(0.1f));
         // One face profile serves both sides: the second pass flips it by 180 degrees about x.
         // The coin is modelled lying flat, and the group then stands it on edge, lifted by its
         // own radius of 0.4.
         for (float turn : {0.0f, 180.0f}) {
             g.lathe({{0.4f, 0.06f}, {0.31f, 0.06f}}, colour.lighter(0.25f)).turned(turn, 0, 0);
             g.lathe({{0.31f, 0.06f}, {0, 0.04f}}, colour * Colour::hex(0xffdfb0)).turned(turn, 0, 0);
         }
     })
        .turned(90, 0, 0)
        .at(0, 0.4f, 0)
        .glowing(0.5f)
        .fineness(1.2f);
    // Kept out of the group because an extrusion already stands upright. At 0.14 deep it is
    // thicker than the coin's 0.12 rim, so it shows on both faces.
    m.extrusion(outlines::star(0.23f), 0.14f, colour.lighter(0.45f)).at(0, 0.4f, 0).glowing(0.5f);
}

void describeStar(Model& m, Colour colour) {
    // The parts:: prefix matters: this namespace has a Prop called star as well, and once that is
    // declared it hides the helper function.
    parts::star(m, 0.55f, colour).at(0, 0.45f, 0).glowing(0.4f);
}

void describeHeart(Model& m, Colour colour) {
    m.extrusion(outlines::heart(0.45f), 0.26f, colour, 0.08f).at(0, 0.45f, 0).glowing(0.3f);
}

void describeGem(Model& m, Colour colour) {
    m.lathe({{0, 0}, {0.42f, 0.48f}, {0.26f, 0.7f}, {0, 0.7f}}, colour)
        .striped(colour.lighter(0.35f), 8)
        .sides(8)
        .glowing(0.3f);
}

void describeKey(Model& m, Colour colour) {
    m.torus(0.19f, 0.07f, colour).turned(90, 0, 0).at(0, 0.76f, 0).glowing(0.3f);
    m.capsule({0, 0.06f, 0}, {0, 0.56f, 0}, 0.06f, colour).glowing(0.3f);
    // The second tooth is a copy moved up by 0.16, from y 0.1 to 0.26.
    m.box({0.2f, 0.09f, 0.09f}, colour, 0.03f).at(0.12f, 0.1f, 0).repeated(2, {.at = {0, 0.16f, 0}}).glowing(0.3f);
}

void describeTrophy(Model& m, Colour colour) {
    m.block({0.55f, 0.18f, 0.55f}, violet);
    m.curvedLathe({{0.22f, 0.18f}, {0.07f, 0.36f}, {0.12f, 0.52f}, {0.33f, 0.72f}, {0.39f, 1.1f}}, colour)
        .glowing(0.25f);
    // Starts on the very rim where the outer wall ends, steps in to 0.33 for the lip, then runs
    // down to the centre to form the hollow.
    m.lathe({{0.39f, 1.1f}, {0.33f, 1.1f}, {0, 0.85f}}, orange);
    m.torus(0.16f, 0.04f, colour).turned(90, 0, 0).at(0.42f, 0.88f, 0).mirrored();
    parts::star(m, 0.13f, cream).turned(10, 0, 0).at(0, 0.88f, 0.37f);
}

void describeChest(Model& m, Colour colour) {
    m.block({1.3f, 0.6f, 0.85f}, colour).shadedTo(shade(colour));
    // A full cylinder laid on its side makes the lid. Its lower half stays hidden in the box,
    // because its radius of 0.42 is just under half the box depth, 0.425. Turning it lays its
    // length along x from 0.65 back to -0.65.
    m.cylinder(0.42f, 1.3f, colour.lighter(0.1f)).turned(0, 0, 90).at(0.65f, 0.58f, 0);
    m.cylinder(0.45f, 0.14f, sun, 0.02f).turned(0, 0, 90).at(0.5f, 0.58f, 0).mirrored();
    m.block({0.14f, 0.6f, 0.9f}, sun, 0.02f).at(0.43f, 0, 0).mirrored();
    m.box({1.34f, 0.08f, 0.89f}, sun, 0.02f).at(0, 0.58f, 0);
    parts::star(m, 0.17f, cream).at(0, 0.56f, 0.47f);
}

void describePresent(Model& m, Colour colour) {
    // A sun-coloured box gets a coral ribbon, so that the two stay distinct.
    const Colour ribbon = colour == sun ? coral : sun;
    m.block({0.9f, 0.7f, 0.9f}, colour);
    m.block({1, 0.22f, 1}, colour.lighter(0.15f)).at(0, 0.62f, 0);
    // A strip and its copy turned by 90 degrees form the cross. It is 0.92 long against the box's
    // 0.9, which leaves it 0.01 proud on each side instead of flush, where the surfaces would
    // flicker.
    m.block({0.2f, 0.64f, 0.92f}, ribbon, 0).repeated(2, {.turn = {0, 90, 0}});
    m.block({0.2f, 0.24f, 1.02f}, ribbon, 0.02f).at(0, 0.615f, 0).repeated(2, {.turn = {0, 90, 0}});
    m.torus(0.14f, 0.06f, ribbon).scaled(1.3f, 1.6f, 1).turned(90, 0, 0).at(0.2f, 0.98f, 0).mirrored();
}

}  // namespace

const Prop coin{"Coin", sun, Body::Box, describeCoin};
const Prop star{"Star", sun, Body::Box, describeStar};
const Prop heart{"Heart", coral, Body::Box, describeHeart};
const Prop gem{"Gem", sky, Body::Round, describeGem};
const Prop key{"Key", sun, Body::Box, describeKey};
const Prop trophy{"Trophy", sun, Body::Round, describeTrophy};
const Prop chest{"Chest", violet, Body::Box, describeChest};
const Prop present{"Present", coral, Body::Box, describePresent};

}  // namespace funfair::kit::props
