/*
 * Lights a level according to its mood and hangs the far scenery round it. The atmosphere function
 * picks the colours and the sun for a camera that looks along +z, and the sky function turns that
 * sun by the yaw, sets the fog from the reach and adds clouds or heavens beyond the play. Clouds
 * are separate moving objects, whereas the sun, moon and stars are one mesh on a sphere of radius
 * 1, scaled out to its distance.
 */
#include "kit/places/sky.h"

#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit {
namespace {

/// How far beyond the play the clouds hang, and the lights of the sky.
constexpr float kCloudDistance = 135;
// At the default reach of 15 the heavens are 275 units away and the farthest cloud is 187.5 out,
// so clouds pass in front of the sun.
constexpr float kHeavenDistance = 260;
constexpr int kClouds = 26;
constexpr int kStars = 260;

// At the default reach the haze runs from 43 to 245 units and the clouds hang at 150 or more, so
// fogged clouds would fade towards the horizon's colour.
const Material kBeyondFog{.fogged = false};

void addClouds(Object& sky, float distance, Colour colour) {
    const MeshPtr cloud = propMesh(props::cloud, colour);
    // The fixed seed repeats the same sky each time. Adding or reordering draws in the loop
    // changes every later cloud.
    RandomStream random(7);
    for (int i = 0; i < kClouds; ++i) {
        // Each cloud starts within the first 0.6 of its own slot of about 13.8 degrees, so they
        // begin spread all round without looking evenly spaced.
        const float start = 360.0f * (i + random.value() * 0.6f) / kClouds;
        const float degreesPerSecond = random.range(0.15f, 0.3f);
        // The term i * 2 % 5 runs 0, 2, 4, 1, 3, which keeps successive clouds at least two height
        // bands apart.
        const float height = distance * (0.13f + 0.085f * (i * 2 % 5) + random.range(0, 0.03f));
        const float far = distance * random.range(1, 1.25f);
        // A negative x scale mirrors every other cloud, giving two looks from one mesh.
        const Vec3 size = Vec3(i % 2 ? 1 : -1, 1, 1) * distance * random.range(0.016f, 0.027f);
        const auto drift = [=](float seconds) {
            const float yaw = start + seconds * degreesPerSecond;
            return Pose{.at = maths::yawDirection(yaw) * far + axis::up * height, .turn = {0, yaw, 0}, .scale = size};
        };
        moving(sky, cloud, drift, {.material = kBeyondFog});
    }
}

/// A disc with a halo, on a sphere of radius 1.
Shape& heavenlyBody(Model& m, float radius, Colour colour, Colour halo, Vec2 pitchAndYaw) {
    return m
        .group([&](Model& g) {
            // Both discs are turned to face the centre, and the body sits at 0.99, just in front
            // of its halo at 1.
            g.disc(Vec2(radius * 3), halo.withAlpha(0.6f), halo.withAlpha(0)).sides(24).turned(0, 180, 0).at(0, 0, 1);
            g.disc(Vec2(radius), colour).sides(32).turned(0, 180, 0).at(0, 0, 0.99f);
        })
        .turned(-pitchAndYaw.x, pitchAndYaw.y, 0);
}

void describeSunset(Model& m) {
    heavenlyBody(m, 0.06f, Colour::hex(0xfff6c9), Colour::hex(0xffe9a0), {9, 7});
}

void describeNight(Model& m) {
    RandomStream random(3);
    for (int i = 0; i < kStars; ++i) {
        // Multiplying two random values favours small ones, so stars crowd towards the horizon,
        // between 5 and 65 degrees up. The same turn then places each star and faces it along its
        // own direction.
        const Quat turn = maths::euler(-5 - 60 * random.value() * random.value(), 360.0f * i / kStars, 0);
        m.extrusion(outlines::star(random.range(0.003f, 0.008f), 4, 0.35f), 0, i % 3 ? palette::white : palette::sun)
            .turned(maths::eulerAngles(turn))
            .at(turn * axis::forward)
            .downTo(Detail::Coarse);
    }
    heavenlyBody(m, 0.035f, palette::cream, Colour::hex(0xa99cff), {13, 10});
}

void addHeavens(Object& sky, float distance, std::string_view name, const Model::Description& describe) {
    sky.addChild(std::string(name), {.scale = Vec3(distance)})
        .add<MeshRenderer>(
            {.mesh = model(name, describe),
             .material = makeMaterial({.blend = Blend::Alpha, .unlit = true, .fogged = false, .order = -1}),
             .castsShadow = false});
}

}  // namespace

Atmosphere atmosphere(Mood mood) {
    Atmosphere air;
    switch (mood) {
        case Mood::Day: break;
        case Mood::Sunset:
            air.sun = {.direction = {0.66f, -0.56f, 0.5f}, .light = {0.72f, 0.44f, 0.2f}};
            air.ambient = {{0.5f, 0.42f, 0.64f}, {0.52f, 0.39f, 0.52f}, {0.48f, 0.32f, 0.38f}};
            air.sky = {Colour::hex(0xa583e8), Colour::hex(0xffcba0), Colour::hex(0xf5a9b4)};
            break;
        case Mood::Night:
            // Only the light changes here, so the moonlit scene keeps the default sun direction.
            air.sun.light = {0.27f, 0.26f, 0.3f};
            air.ambient = {{0.16f, 0.17f, 0.5f}, {0.25f, 0.21f, 0.5f}, {0.32f, 0.18f, 0.34f}};
            air.sky = {Colour::hex(0x1d1850), Colour::hex(0x5d4aa6), Colour::hex(0x2b2350)};
            break;
        case Mood::Indoors:
            air.sun = {.direction = {0.36f, -0.86f, 0.36f}, .light = {0.46f, 0.41f, 0.29f}};
            air.ambient = {{0.58f, 0.57f, 0.7f}, {0.62f, 0.58f, 0.64f}, {0.56f, 0.46f, 0.46f}};
            air.sky = {Colour::hex(0xf2dcc8), Colour::hex(0xffeedd), Colour::hex(0x6f5fb0)};
            air.fog.enabled = false;
            break;
    }
    // This has to follow the switch, so that distant things fade into the horizon of the chosen
    // mood.
    air.fog.colour = air.sky.horizon;
    return air;
}

Environment& sky(Object& parent, const SkyOptions& options) {
    Object& object = parent.addChild("Sky", {.at = options.at, .turn = {0, options.yaw, 0}});
    Atmosphere air = atmosphere(options.mood);
    air.sun.direction = object.rotation() * air.sun.direction;
    air.fog.start = 25 + options.reach * 1.2f;
    air.fog.end = 215 + options.reach * 2;

    const float clouds = options.reach + kCloudDistance;
    const float heavens = options.reach + kHeavenDistance;
    if (options.mood == Mood::Day) addClouds(object, clouds, palette::white);
    if (options.mood == Mood::Sunset) {
        addClouds(object, clouds, Colour::hex(0xffdcd6));
        addHeavens(object, heavens, "Setting sun", describeSunset);
    }
    if (options.mood == Mood::Night) addHeavens(object, heavens, "Moon and stars", describeNight);
    return object.add<Environment>(air);
}

}  // namespace funfair::kit
