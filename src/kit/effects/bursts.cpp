/*
 * Describes each effect as a list of particle layers that play together, with a delay where one
 * has to follow another. A describer takes a colour and returns its layers, and flashOf, ringOf
 * and streaksOf build the layers that several effects share. The constants at the end pair each
 * describer with a name and a colour. Positive gravity pulls bits down and negative gravity lifts
 * them, while drag brings fast bits to a quick stop. The options are designated initialisers, so
 * they have to keep the order in which ParticleOptions declares its fields.
 */
#include "kit/effects/bits.h"
#include "kit/effects/effects.h"
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::effects {

using namespace bits;
using namespace palette;
using enum ParticleFacing;
using enum ParticleSource;
using Layers = Effect::Layers;

namespace {

// clang-format off

ParticleOptions flashOf(float size, Colour colour, float life = 0.16f) {
    // A single bit at a random turn, so that repeated flashes do not show the same spikes. It
    // peaks at 0.35 of its life, which is 0.056 seconds into the default 0.16.
    return {.mesh = flash(), .material = kUnlit, .burst = 1, .life = life, .size = size, .turn = {0, 360},
            .colours = {colour}, .sizeOverLife = {{0, 0.6f}, {0.35f, 1}, {0.7f, 0.85f}, {1, 0}}};
}

// A ring grows to the end of its life, so it cannot leave by shrinking as the other bits do: its
// alpha holds until 0.4 of the life and then falls to nothing. Without that it would vanish at its
// widest.
ParticleOptions ringOf(float size, Colour colour, float life, float delay = 0) {
    return {.mesh = ring(), .material = kUnlit, .facing = Emitter, .burst = 1, .delay = delay,
            .gravity = -0.4f, .life = life, .size = size, .colours = {colour}, .sizeOverLife = kSpread,
            .alphaOverLife = {{0.4f, 1}, {1, 0}}};
}

ParticleOptions streaksOf(int count, float speed, Colour colour) {
    return {.mesh = streak(), .material = kUnlit, .facing = Motion, .burst = count, .speed = {speed * 0.75f, speed},
            .drag = 7, .life = {0.22f, 0.32f}, .size = speed * 0.06f, .stretch = {0.14f, 1, 1}, .colours = {colour},
            .sizeOverLife = kPop};
}

// The given colour takes two of the three places in the stars' list, so that orange stays an
// accent.
Layers describeStars(Colour colour) {
    return {{.mesh = star(), .burst = 9, .spread = 95, .speed = {5, 8}, .gravity = 7, .drag = 3, .life = {0.7f, 1},
             .size = {0.38f, 0.6f}, .turn = {0, 72}, .spin = {120, 300}, .colours = {colour, colour, orange},
             .sizeOverLife = kPop},
            {.mesh = puff(), .burst = 12, .extent = Vec3(0.25f), .speed = {2, 5}, .gravity = 1.5f, .drag = 4.5f,
             .life = {0.5f, 0.95f}, .size = {0.25f, 0.55f}, .colours = {white, cream}, .sizeOverLife = kPop},
            flashOf(2, white), streaksOf(10, 13, white)};
}

// A smaller relative of the stars, without puffs: its bits last half a second at most, so little
// is left over when blows follow each other quickly.
Layers describeHit(Colour colour) {
    return {{.mesh = star(), .burst = 4, .speed = {4, 6}, .gravity = 4, .drag = 5, .life = {0.35f, 0.5f},
             .size = {0.25f, 0.38f}, .spin = 300, .colours = {colour}, .sizeOverLife = kPop},
            flashOf(1.1f, white, 0.12f), streaksOf(7, 8, white)};
}

// With no spread, the slow speed keeps to one direction while the faster outward speed widens the
// ring, so the dust rolls away from the centre more than it rises.
Layers describeDust(Colour colour) {
    return {{.mesh = puff(), .burst = 14, .source = Ring, .extent = Vec3(0.25f), .spread = 0, .speed = {0.3f, 1.2f},
             .outwardSpeed = {2.8f, 4.5f}, .gravity = -0.8f, .drag = 5, .life = {0.4f, 0.65f}, .size = {0.28f, 0.5f},
             .colours = {colour, colour.lighter(0.6f)}, .sizeOverLife = kPop}};
}

// The touch of violet gives the puffs a second shade, without which white smoke would be one flat
// mass.
Layers describeSmoke(Colour colour) {
    return {{.mesh = puff(), .burst = 18, .extent = {0.4f, 0.6f, 0.4f}, .outwardSpeed = {1.5f, 4}, .gravity = -3,
             .drag = 5, .life = {0.5f, 0.85f}, .size = {0.6f, 1.1f}, .colours = {colour, colour.mixed(violet, 0.12f)},
             .sizeOverLife = kPop},
            {.mesh = glint(), .material = kUnlit, .burst = 8, .speed = {5, 7}, .drag = 4, .life = {0.5f, 0.8f},
             .size = {0.3f, 0.5f}, .colours = {sun}, .sizeOverLife = kPop}};
}

/// Swells as it thins out.
const Curve kBillow{{0, 0.35f}, {0.25f, 0.9f}, {1, 1.3f}};
// Has to end at zero, since kBillow leaves a bit at 1.3 times its size when its life is over. It
// starts at zero too, so that the soft bits fade in.
const Curve kThinOut{{0, 0}, {0.06f, 1}, {0.45f, 0.7f}, {1, 0}};

// Uses blended pictures in place of solid puffs, so the bits overlap softly, and their number
// weighs more on drawing than the same number of solid ones would.
Layers describeSmokeCloud(Colour colour) {
    const Material soft{.texture = glowPicture(), .blend = Blend::Alpha, .unlit = true};
    return {{.material = soft, .burst = 36, .extent = {0.35f, 0.7f, 0.35f}, .outwardSpeed = {0.6f, 2}, .gravity = -1.2f,
             .drag = 3, .life = {0.8f, 1.3f}, .size = {0.7f, 1.2f}, .turn = {0, 360},
             .colours = {colour, colour.mixed(violet, 0.2f), colour.darker(0.25f)}, .sizeOverLife = kBillow,
             .alphaOverLife = kThinOut},
            {.mesh = glint(), .material = kUnlit, .burst = 7, .speed = {3, 5}, .drag = 4, .life = {0.4f, 0.7f},
             .size = {0.14f, 0.24f}, .colours = {sun}, .sizeOverLife = kPop}};
}

// Fire comes first and smoke follows from a wider box after 0.12 seconds. The fire lasts at least
// 0.35 seconds, so it still covers the smoke's start; a delay longer than that could leave a gap
// between them.
Layers describeExplosion(Colour colour) {
    return {{.mesh = puff(), .material = kUnlit, .burst = 14, .extent = Vec3(0.4f), .outwardSpeed = {3, 7},
             .gravity = -3, .drag = 6, .life = {0.35f, 0.55f}, .size = {0.9f, 1.5f}, .colours = {sun, colour, parts::kLamplight},
             .endColour = coral, .sizeOverLife = kPop},
            {.mesh = puff(), .burst = 12, .delay = 0.12f, .extent = Vec3(0.8f), .outwardSpeed = {2, 5}, .gravity = -5,
             .drag = 4, .life = {0.6f, 1}, .size = {0.6f, 1.1f}, .colours = {cream, parts::kSteel}, .sizeOverLife = kPop},
            {.mesh = star(), .burst = 8, .spread = 80, .speed = {8, 12}, .gravity = 14, .drag = 2, .life = {0.6f, 0.9f},
             .size = {0.35f, 0.55f}, .spin = 400, .colours = {sun}, .sizeOverLife = kLast},
            flashOf(4, parts::kLamplight), ringOf(6, white, 0.4f)};
}

// The drops are thrown up at 3.5 to 7 against a gravity of 17, so the fastest turns after about
// 0.41 seconds and still has time to fall within its life of at least 0.5. The smaller second ring
// starts 0.18 seconds late and reads as a ripple following the first.
Layers describeSplash(Colour colour) {
    return {{.mesh = puff(), .facing = Motion, .burst = 22, .source = Ring, .extent = Vec3(0.3f), .spread = 12,
             .speed = {3.5f, 7}, .outwardSpeed = {0.6f, 2.2f}, .gravity = 17, .life = {0.5f, 0.75f},
             .size = {0.14f, 0.3f}, .stretch = {1, 1.6f, 1}, .colours = {colour, colour, colour.lighter(0.7f)},
             .sizeOverLife = kLast},
            {.mesh = puff(), .burst = 12, .source = Ring, .extent = Vec3(0.3f), .outwardSpeed = {2, 3}, .drag = 5,
             .life = {0.35f, 0.55f}, .size = {0.3f, 0.45f}, .sizeOverLife = kPop},
            ringOf(3.2f, white, 0.7f), ringOf(2.2f, white, 0.7f, 0.18f)};
}

// The coin burst borrows the first layer of this list, so a change to that layer, or a new one put
// before it, shows there too.
Layers describeSparkle(Colour colour) {
    return {{.mesh = glint(), .material = kUnlit, .burst = 14, .extent = Vec3(0.25f), .outwardSpeed = {1.5f, 4.5f},
             .gravity = -1, .drag = 4, .life = {0.45f, 0.85f}, .size = {0.25f, 0.6f}, .spin = {0, 90},
             .colours = {colour, colour.lighter(0.5f), white}, .sizeOverLife = kPop}};
}

// The coin is lowered by 0.4 inside its group, which moves the point it tumbles about. It is
// described in white so that the particle's colour decides the metal.
Layers describeCoinBurst(Colour colour) {
    return {{.mesh = model("Coin bit", [](Model& m) { m.group([](Model& g) { props::coin.describe(g, white); }).at(0, -0.4f, 0); }),
             .facing = Tumbling, .burst = 14, .spread = 24, .speed = {5.5f, 8.5f}, .gravity = 17, .life = {0.75f, 0.95f},
             .size = {0.45f, 0.6f}, .spin = {300, 600}, .colours = {colour}, .sizeOverLife = kLast},
            describeSparkle(colour)[0]};
}

// The turn stays within 20 degrees either way and no spin is asked for, so the hearts remain
// upright enough to read.
Layers describeHearts(Colour colour) {
    return {{.mesh = heart(), .material = kUnlit, .burst = 7, .extent = Vec3(0.3f), .spread = 70, .speed = {1.5f, 3.5f},
             .gravity = -2, .drag = 3, .sway = 0.08f, .life = {0.8f, 1.2f}, .size = {0.3f, 0.55f}, .turn = {-20, 20},
             .colours = {colour, coral}, .sizeOverLife = kPop}};
}

Layers describeLevelUp(Colour colour) {
    return {{.mesh = streak(), .material = kUnlit, .facing = Motion, .rate = 50, .duration = 0.5f, .source = Ring,
             .extent = Vec3(0.75f), .spread = 0, .speed = {3, 5}, .life = 0.55f, .size = {0.5f, 0.9f},
             .stretch = {0.12f, 1, 1}, .colours = {colour, white}, .sizeOverLife = kPop},
            {.mesh = star(), .rate = 16, .duration = 0.5f, .source = Ring, .extent = Vec3(0.85f), .spread = 10,
             .speed = {2.5f, 4}, .drag = 1, .life = 0.8f, .size = {0.25f, 0.4f}, .spin = 200, .colours = {sun},
             .sizeOverLife = kPop},
            ringOf(3, colour, 0.5f)};
}

Layers describeConfetti(Colour colour) {
    std::vector<Colour> colours = partyColours();
    // Joins the seven party colours as an eighth, so the given colour tints the mix without ruling
    // it.
    colours.push_back(colour);
    return {{.material = kUnlit, .facing = Tumbling, .burst = 90, .spread = 32, .speed = {5, 15}, .gravity = 5,
             .drag = 3, .sway = 0.12f, .life = {1.8f, 2.6f}, .size = {0.16f, 0.26f}, .stretch = {1, 0.6f, 1},
             .spin = {250, 600}, .colours = colours, .sizeOverLife = kLast},
            {.mesh = star(), .burst = 7, .spread = 30, .speed = {8, 13}, .gravity = 6, .drag = 3, .life = {1, 1.5f},
             .size = {0.3f, 0.42f}, .spin = 200, .colours = {sun}, .sizeOverLife = kPop}};
}

Layers describeFirework(Colour colour) {
    // Like kUnlit but free of fog, which would dull a burst seen high up or far away.
    const Material bright{.unlit = true, .doubleSided = true, .fogged = false};
    // The streaks' speeds lie close together, so they open as a shell, while the slower glints
    // fill its inside and can outlast it.
    return {{.mesh = streak(), .material = bright, .facing = Motion, .burst = 70, .speed = {8.5f, 10}, .gravity = 1.6f,
             .drag = 3.2f, .life = {0.8f, 1.15f}, .size = 0.8f, .stretch = {0.2f, 1, 1},
             .colours = {colour, colour, colour.lighter(0.5f)}, .sizeOverLife = kPop},
            {.mesh = glint(), .material = bright, .burst = 26, .speed = {3, 6.5f}, .gravity = 1.6f, .drag = 3,
             .life = {1, 1.5f}, .size = {0.3f, 0.55f}, .spin = 120, .colours = {white, parts::kLamplight},
             .sizeOverLife = kPop},
            flashOf(1.8f, white)};
}

// Puffs and streaks leave along the forward axis, so the effect has to be turned the way the shot
// goes.
Layers describeMuzzlePuff(Colour colour) {
    return {{.mesh = puff(), .burst = 7, .direction = axis::forward, .spread = 32, .speed = {1.5f, 6}, .gravity = -1.5f,
             .drag = 7, .life = {0.25f, 0.45f}, .size = {0.18f, 0.36f}, .sizeOverLife = kPop},
            {.mesh = streak(), .material = kUnlit, .facing = Motion, .burst = 5, .direction = axis::forward,
             .spread = 28, .speed = {7, 11}, .drag = 7, .life = 0.16f, .size = 0.45f, .stretch = {0.16f, 1, 1},
             .colours = {colour}, .sizeOverLife = kPop},
            flashOf(0.75f, colour.lighter(0.35f), 0.09f)};
}

// The shards start throughout a wide box rather than at a point, so that a whole body seems to
// break up.
Layers describeShatter(Colour colour) {
    return {{.mesh = shard(), .material = kUnlit, .facing = Tumbling, .burst = 30, .extent = Vec3(0.9f), .spread = 0,
             .speed = 1.5f, .outwardSpeed = {3, 6}, .gravity = 10, .drag = 2, .life = {0.5f, 0.8f}, .size = {0.2f, 0.48f},
             .spin = {200, 600}, .colours = {colour, colour.lighter(0.5f), white}, .sizeOverLife = kLast},
            streaksOf(12, 13, white)};
}

// clang-format on

}  // namespace

// The colour given here reaches only what a describer derives from its parameter; colours written
// into the layers, such as the white flash, stay as they are.
const Effect stars{"Stars", sun, describeStars};
const Effect hit{"Hit", sun, describeHit};
const Effect dust{"Dust", cream, describeDust};
const Effect smoke{"Smoke", white, describeSmoke};
const Effect smokeCloud{"Smoke cloud", white, describeSmokeCloud};
const Effect explosion{"Explosion", orange, describeExplosion};
const Effect splash{"Splash", parts::kWater, describeSplash};
const Effect sparkle{"Sparkle", sun, describeSparkle};
const Effect coinBurst{"Coin burst", sun, describeCoinBurst};
const Effect hearts{"Hearts", pink, describeHearts};
const Effect levelUp{"Level up", grass, describeLevelUp};
const Effect confetti{"Confetti", orange, describeConfetti};
const Effect firework{"Firework", pink, describeFirework};
const Effect muzzlePuff{"Muzzle puff", sun, describeMuzzlePuff};
const Effect shatter{"Shatter", palette::sky, describeShatter};

}  // namespace funfair::kit::effects
