/*
 * Builds toy weapons and their ammunition from simple coloured shapes. Each describe function adds
 * its shapes to the Model it is handed, and the Prop constants at the end pair that function with
 * a name, a colour and a body. Guns, blades, the mallet and the ammunition reach forward along +z,
 * while the bomb and the cannon stand on y = 0.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

void describeCorkGun(Model& m, Colour colour) {
    m.box({0.1f, 0.26f, 0.13f}, kTimber, 0.04f).turned(15, 0, 0);
    m.capsule({0, 0.16f, -0.06f}, {0, 0.16f, 0.16f}, 0.11f, colour);
    // Lathes, cones and cylinders are made upright along y, and the 90 degree turn about x lays
    // them along +z. The barrel starts at 0.2 and is 0.34 long, so its mouth is at 0.54 and the
    // cork below, placed at 0.53, sits just inside it.
    m.lathe({{0.06f, 0}, {0.06f, 0.22f}, {0.11f, 0.34f}, {0, 0.34f}}, sun).turned(90, 0, 0).at(0, 0.16f, 0.2f);
    m.cone(0.06f, 0.1f, kTimber, 0.075f, 0.015f).turned(90, 0, 0).at(0, 0.16f, 0.53f);
    m.torus(0.11f, 0.02f, cream).turned(90, 0, 0).at(0, 0.16f, 0.08f);
}

void describeBlaster(Model& m, Colour colour) {
    m.box({0.1f, 0.26f, 0.13f}, violet, 0.04f).turned(15, 0, 0);
    m.box({0.18f, 0.22f, 0.62f}, colour, 0.07f).at(0, 0.18f, 0.1f);
    m.capsule({0, 0.35f, -0.05f}, {0, 0.35f, 0.2f}, 0.085f, sun);
    m.cylinder(0.13f, 0.18f, cream, 0.03f).striped(sky, 8).turned(90, 0, 0).at(0, 0.17f, 0.36f);
    m.cylinder(0.055f, 0.3f, white, 0).turned(90, 0, 0).at(0, 0.18f, 0.5f);
    m.torus(0.06f, 0.035f, orange).turned(90, 0, 0).at(0, 0.18f, 0.8f);
}

void describeBlade(Model& m, Colour colour, float length) {
    m.capsule({0, 0, -0.1f}, {0, 0, 0.1f}, 0.05f, violet);
    m.box({0.1f, 0.3f, 0.08f}, sun, 0.035f).at(0, 0, 0.14f);
    m.ball({0.045f, 0.11f, length * 0.56f}, colour).at(0, 0, 0.14f + length * 0.48f);
    // The core's radius of 0.047 is slightly more than the blade's half thickness of 0.045, so it
    // shows as a pale strip on both flat sides.
    m.capsule({0, 0, 0.2f}, {0, 0, length * 0.75f}, 0.047f, colour.lighter(0.6f));
}

void describeMallet(Model& m, Colour colour) {
    m.capsule({0, 0, -0.12f}, {0, 0, 0.65f}, 0.045f, sun);
    m.cylinder(0.18f, 0.5f, colour).at(0, -0.25f, 0.7f);
    m.cylinder(0.21f, 0.1f, cream).at(0, -0.3f, 0.7f).repeated(2, {.at = {0, 0.5f, 0}});
}

void describeCork(Model& m, Colour colour) {
    m.cone(0.09f, 0.26f, colour, 0.12f, 0.025f).turned(90, 0, 0).at(0, 0, -0.13f);
}

void describeDart(Model& m, Colour colour) {
    m.cylinder(0.055f, 0.4f, colour, 0.02f).turned(90, 0, 0).at(0, 0, -0.24f);
    m.ball(0.075f, orange).at(0, 0, 0.17f);
}

void describeBomb(Model& m, Colour colour) {
    m.ball(0.4f, colour).at(0, 0.4f, 0);
    m.torus(0.39f, 0.04f, white).at(0, 0.4f, 0);
    m.cylinder(0.12f, 0.12f, white, 0.03f).at(0, 0.76f, 0);
    m.tube({{0, 0.85f, 0}, {0.03f, 1, 0}, {0.15f, 1.06f, 0}}, {0.025f}, sand);
    parts::star(m, 0.12f).at(0.2f, 1.08f, 0).glowing();
}

void describeCannon(Model& m, Colour colour) {
    // The barrel is made upright as one group and then tipped by 78 degrees rather than 90, which
    // leaves the muzzle pointing 12 degrees above level.
    m.group([&](Model& g) {
         g.curvedLathe({{0, -0.6f}, {0.38f, -0.35f}, {0.38f, 0.2f}, {0.29f, 0.95f}}, colour);
         g.torus(0.29f, 0.09f, sun).at(0, 0.95f, 0);
         g.torus(0.38f, 0.05f, cream).at(0, 0.2f, 0);
         g.cylinder(0.26f, 0.05f, kHollow, 0).at(0, 0.9f, 0);
     })
        .turned(78, 0, 0)
        .at(0, 0.7f, 0);
    cartWheel(m, 0.45f, coral).at(0.48f, 0.45f, -0.05f).mirrored();
}

}  // namespace

const Prop corkGun{"Cork gun", coral, Body::Box, describeCorkGun};
const Prop blaster{"Blaster", blue, Body::Box, describeBlaster};
// The lambdas fix the blade's length, because a Prop's function receives only the model and the
// colour.
const Prop foamKnife{"Foam knife", sky, Body::Box, [](Model& m, Colour colour) { describeBlade(m, colour, 0.5f); }};
const Prop foamSword{"Foam sword", grass, Body::Box, [](Model& m, Colour colour) { describeBlade(m, colour, 0.95f); }};
const Prop mallet{"Mallet", pink, Body::Box, describeMallet};
const Prop cork{"Cork", kTimber, Body::Box, describeCork};
const Prop dart{"Dart", blue, Body::Box, describeDart};
const Prop bomb{"Bomb", coral, Body::Round, describeBomb};
const Prop cannon{"Cannon", blue, Body::Box, describeCannon};

}  // namespace funfair::kit::props
