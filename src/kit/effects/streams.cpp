/*
 * Describes the effects that go on until they are stopped, as lists of looping particle layers.
 * Each constant at the end ties a name and a default colour to a function, which runs only when an
 * effect is built and gets the colour asked for, or else the default. Trails emit by distance
 * moved, so they pause when their object stands still; the others emit by time or, for the dizzy
 * stars, in a burst each round.
 */
#include "kit/effects/bits.h"
#include "kit/effects/effects.h"
#include "kit/places/parts.h"

namespace funfair::kit::effects {

using namespace bits;
using namespace palette;
using enum ParticleFacing;
using enum ParticleSource;
using Layers = Effect::Layers;

namespace {

// clang-format off

Layers describeSpeedTrail(Colour colour) {
    // Over 10 units of travel this leaves 50 streaks and 25 glints, whatever the speed. The
    // streaks are 0.08 as wide as long and lie along their motion, which is backwards.
    return {{.mesh = streak(), .material = kUnlit, .facing = Motion, .ratePerDistance = 5, .loop = true,
             .extent = {0.5f, 0.65f, 0.2f}, .direction = axis::back, .spread = 0, .speed = {1, 2}, .life = {0.25f, 0.4f},
             .size = {0.8f, 1.4f}, .stretch = {0.08f, 1, 1}, .colours = {white, colour}, .sizeOverLife = kPop},
            {.mesh = glint(), .material = kUnlit, .ratePerDistance = 2.5f, .loop = true, .extent = Vec3(0.55f),
             .life = {0.35f, 0.55f}, .size = {0.25f, 0.45f}, .colours = {sun}, .sizeOverLife = kPop}};
}

Layers describeDustTrail(Colour colour) {
    return {{.mesh = puff(), .ratePerDistance = 3, .loop = true, .source = Disc, .extent = Vec3(0.2f), .spread = 40,
             .speed = {0.4f, 1}, .drag = 2, .life = {0.3f, 0.5f}, .size = {0.2f, 0.38f}, .colours = {colour, white},
             .sizeOverLife = kPop}};
}

Layers describeShotTrail(Colour colour) {
    return {{.mesh = puff(), .ratePerDistance = 4, .loop = true, .speed = 0.3f, .life = 0.25f, .size = {0.16f, 0.26f},
             .colours = {colour}, .sizeOverLife = kDwindle}};
}

Layers describeTwinkle(Colour colour) {
    return {{.mesh = glint(), .material = kUnlit, .rate = 9, .loop = true, .extent = Vec3(0.75f), .gravity = -0.8f,
             .life = {0.5f, 0.9f}, .size = {0.25f, 0.5f}, .colours = {colour, white},
             .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}}};
}

Layers describeDizzy(Colour colour) {
    // Four equal stars look the same after every 90 degrees, and a spin of 270 over a life of 1 s
    // is three such steps. Five stars would repeat after 72 degrees, 270 would be no multiple of
    // that, and the ring would jump. The size also ends where it began, at 0.8.
    const MeshPtr halo = model("Dizzy bit", [](Model& m) { parts::star(m, 0.16f, white).at(0, 0, 0.5f).around(4).glowing(0.6f); });
    // A round turns it by whole quarters, so that the next takes over unseen.
    return {{.mesh = halo, .facing = Emitter, .burst = 1, .loop = true, .life = 1, .spin = 270, .colours = {colour},
             .sizeOverLife = {{0, 0.8f}, {0.5f, 1.1f}, {1, 0.8f}}, .local = true}};
}

Layers describeSteam(Colour colour) {
    return {{.mesh = puff(), .rate = 7, .loop = true, .spread = 12, .speed = {1, 1.4f}, .sway = 0.06f,
             .life = {1.3f, 1.8f}, .size = {0.4f, 0.65f}, .colours = {colour},
             .sizeOverLife = {{0, 0.3f}, {0.65f, 1}, {1, 0}}}};
}

Layers describeFire(Colour colour) {
    // Negative gravity lifts the puffs, while the negative outward speed draws them in towards the
    // axis, so the flame narrows as it rises. They start yellow and reach the effect's own colour
    // only at the end of their life.
    return {{.mesh = puff(), .material = kUnlit, .rate = 32, .loop = true, .source = Disc, .extent = Vec3(0.25f),
             .spread = 8, .speed = {0.8f, 1.5f}, .outwardSpeed = -0.25f, .gravity = -3, .life = {0.45f, 0.7f},
             .size = {0.35f, 0.6f}, .stretch = {1, 1.3f, 1}, .colours = {sun, parts::kLamplight}, .endColour = colour,
             .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0}}}};
}

Layers describeFlameJet(Colour colour) {
    return {{.mesh = puff(), .material = kUnlit, .rate = 50, .loop = true, .direction = axis::forward, .spread = 9,
             .speed = {7, 9}, .gravity = -1.5f, .drag = 1.5f, .life = {0.45f, 0.6f}, .size = {0.6f, 0.9f},
             .colours = {sun, parts::kLamplight}, .endColour = colour, .sizeOverLife = {{0, 0.2f}, {0.7f, 1}, {1, 0}}}};
}

Layers describeConfettiRain(Colour colour) {
    std::vector<Colour> colours = partyColours();
    // The asked-for colour joins the party colours as one more among them; it doesn't replace
    // them.
    colours.push_back(colour);
    // The fall settles near gravity / drag = 3 a second, so a life of 4 s covers about 10 units
    // after the slow start. About 130 * 4 = 520 pieces are alive at once. Change gravity, drag and
    // life together to keep the height.
    return {{.material = kUnlit, .facing = Tumbling, .rate = 130, .loop = true, .source = Box, .extent = {10, 1, 10},
             .gravity = 6, .drag = 2, .sway = 0.2f, .life = 4, .size = {0.2f, 0.3f}, .stretch = {1, 0.6f, 1},
             .spin = {200, 500}, .colours = colours, .sizeOverLife = kLast}};
}

Layers describeSnowfall(Colour colour) {
    // The same balance at half the speed: 3 / 2 = 1.5 a second for 7 s is again about 10 units,
    // with about 350 flakes alive.
    return {{.mesh = flash(), .material = kUnlit, .rate = 50, .loop = true, .source = Box, .extent = {10, 1, 10},
             .gravity = 3, .drag = 2, .sway = 0.1f, .life = 7, .size = {0.1f, 0.2f}, .spin = 60, .colours = {colour},
             .sizeOverLife = kLast}};
}

// clang-format on

}  // namespace

// These constants have external linkage only because the header declares them `extern`; a plain
// `const` at this level would be local to its file.
const Effect speedTrail{"Speed trail", palette::sky, describeSpeedTrail};
const Effect dustTrail{"Dust trail", cream, describeDustTrail};
const Effect shotTrail{"Shot trail", white, describeShotTrail};
const Effect twinkle{"Twinkle", sun, describeTwinkle};
const Effect dizzy{"Dizzy", sun, describeDizzy};
const Effect steam{"Steam", white, describeSteam};
const Effect fire{"Fire", coral, describeFire};
const Effect flameJet{"Flame jet", coral, describeFlameJet};
const Effect confettiRain{"Confetti rain", orange, describeConfettiRain};
const Effect snowfall{"Snowfall", white, describeSnowfall};

}  // namespace funfair::kit::effects
