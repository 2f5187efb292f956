/*
 * Small shapes and helpers from which larger props are put together. Most functions add a group of
 * primitives to the model they are given and return it as one Shape, so that the caller can move,
 * turn or colour it further as a whole. Sizes are derived from the arguments, so an ornament keeps
 * its proportions at any scale. The exceptions only compute: key() a name and afloat() a pose.
 */
#include "kit/places/parts.h"

namespace funfair::kit::parts {
namespace {

/// A flap that hangs from y = 0.
Outline scallop(float width) {
    const float half = width / 2;
    return {{-half, 0},
            {half, 0},
            {half, -0.25f * width},
            {0.45f * half, -0.6f * width},
            {-0.45f * half, -0.6f * width},
            {-half, -0.25f * width}};
}

}  // namespace

std::string key(std::string_view name, Colour colour) {
    // Channels from 0 to 1 become two hex digits each: 1, 0.5 and 0 give ff8000. Colours that
    // round to the same bytes share a name.
    const auto byte = [](float channel) { return maths::roundHalfAway(channel * 255); };
    return fmt::format("{} {:02x}{:02x}{:02x}", name, byte(colour.r), byte(colour.g), byte(colour.b));
}

Pose afloat(Vec3 about, float seconds) {
    // Bobs 1.5 up and down about every 21 seconds and turns once in 90. It depends on the time
    // alone, so callers shift the time to set several out of step.
    return {.at = about + axis::up * (1.5f * std::sin(seconds * 0.3f)), .turn = {0, seconds * 4, 0}};
}

Shape& star(Model& m, float radius, Colour colour) {
    return m.extrusion(outlines::star(radius, 5, 0.55f), radius * 0.45f, colour, radius * 0.16f);
}

Shape& pennant(Model& m, float height, Colour colour) {
    return m.group([&](Model& g) {
        g.cylinder(height * 0.035f, height, palette::cream, 0).sides(4);
        g.extrusion({{0, height * 0.55f}, {height * 0.75f, height * 0.8f}, {0, height}}, 0, colour).glowing(0.4f);
    });
}

Shape& puff(Model& m, Vec3 radii, Colour colour) {
    return m.ball(radii, colour.lighter(0.1f)).shadedTo(shade(colour, 0.16f)).fineness(0.8f);
}

// Takes an even number of panels: the flaps are made as one pair of colours and repeated for half
// the panels, so an odd number would leave a gap.
Shape& canopy(Model& m, float radius, float height, Colour colour, int panels) {
    return m.group([&](Model& g) {
        g.lathe({{radius, 0}, {radius * 0.6f, height * 0.3f}, {radius * 0.26f, height * 0.64f}, {0, height}}, colour)
            .striped(palette::cream, panels)
            .sides(panels);
        // Closes the roof from below. The profile runs from the middle to the rim, the opposite
        // way to the lid in candyPole(), so that it faces down.
        g.lathe({{0, 0}, {radius, 0}}, shade(colour)).sides(panels);
        const float half = 180.0f / panels;
        // The rim is a polygon, so a flap is as wide as one of its straight edges and hangs at
        // that edge's middle, slightly inside the radius. With 12 panels that is 0.52 of the
        // radius wide and 0.97 of it out.
        const float width = 2 * radius * std::sin(glm::radians(half));
        const float reach = radius * std::cos(glm::radians(half));
        for (int panel : {0, 1}) {
            const float yaw = half * (1 + 2 * panel) - 180;
            g.extrusion(scallop(width), 0, panel == 0 ? colour : palette::cream)
                .scaled(1, 0.6f, 1)
                .turned(0, yaw, 0)
                .at(maths::yawDirection(yaw) * reach)
                .around(panels / 2);
        }
    });
}

Shape& awning(Model& m, float width, float depth, Colour colour) {
    constexpr int kStripes = 7;
    constexpr float kSlope = 24;
    const float each = width / kStripes;
    // The front edge of the slope, found by turning the depth by the same angle as the cloth, so
    // the flaps hang exactly where the stripes end.
    const Vec3 edge = maths::euler(kSlope, 0, 0) * Vec3(0, 0, depth);
    return m.group([&](Model& g) {
        for (int i = 0; i < kStripes; ++i) {
            const Colour stripe = i % 2 ? palette::cream : colour;
            // Whole-number halving makes the middle stripe 0, with three on each side. The count
            // has to stay odd for this, and it also gives both ends the main colour.
            const Vec3 along((i - kStripes / 2) * each, 0, 0);
            g.extrusion({{-each / 2, 0}, {each / 2, 0}, {each / 2, depth}, {-each / 2, depth}}, 0, stripe)
                .turned(90 + kSlope, 0, 0)
                .at(along);
            g.extrusion(scallop(each), 0, stripe).at(along + edge);
        }
    });
}

Shape& cartWheel(Model& m, float radius, Colour colour) {
    return m.group([&](Model& g) {
        const float width = radius * 0.4f;
        // A cylinder stands upright on its base. Turned on its side it lies wholly to one side of
        // the origin, and the shift by half its width centres it again.
        g.cylinder(radius, width, colour, radius * 0.12f).turned(0, 0, 90).at(width / 2, 0, 0);
        g.cylinder(radius * 0.5f, width * 1.3f, palette::cream, 0).turned(0, 0, 90).at(width * 0.65f, 0, 0);
    });
}

Shape& eyes(Model& m, float apart, float size) {
    return m.group([&](Model& g) {
        g.ball(Vec3(0.75f, 1, 0.6f) * size, palette::ink).at(apart / 2, 0, 0).mirrored();
        // Set forward so that it breaks through the front of the dark ball; further back it would
        // be hidden inside.
        g.ball(size * 0.28f, palette::white).at(apart / 2, size * 0.4f, size * 0.45f).mirrored().glowing();
    });
}

Shape& candyPole(Model& m, float radius, float height, Colour colour) {
    // Always odd and at least three, so both ends have the main colour. A pole of radius 0.1 and
    // height 3 gets seven bands.
    const int bands = std::max(maths::roundHalfAway(height / (radius * 10)), 1) * 2 + 1;
    const float each = height / bands;
    return m.group([&](Model& g) {
        for (int i = 0; i < bands; ++i) {
            g.lathe({{radius, i * each}, {radius, (i + 1) * each}}, i % 2 ? palette::white : colour);
        }
        g.lathe({{radius, height}, {0, height}}, colour);
    });
}

Shape& balloon(Model& m, float radius, Colour colour) {
    return m.group([&](Model& g) {
        // The body is lighter than the given colour and shades into it, while the knot below has
        // the plain colour.
        g.ovoid({.radii = Vec3(1, 1.18f, 1) * radius, .taper = -0.2f}, colour.lighter(0.15f)).shadedTo(colour);
        g.cone(radius * 0.16f, radius * 0.22f, colour).at(0, -radius * 1.32f, 0).downTo(Detail::Medium);
        g.ball(Vec3(0.14f, 0.22f, 0.14f) * radius, palette::white)
            .at(Vec3(-0.55f, 0.6f, -0.55f) * radius)
            .glowing()
            .downTo(Detail::Medium);
    });
}

}  // namespace funfair::kit::parts
