/*
 * Builds fences, strings of ornaments, finish lines and arches that stretch between two points.
 * Each one takes its length from the points and hangs its parts on a child made by the between
 * helper, whose origin is the midpoint and whose x axis runs from one point to the other.
 * Everything can therefore be described along a straight local x axis, from minus half the length
 * to plus half. Fences repeat and stretch one shared section, while garlands and arches get a mesh
 * made for their own measurements.
 */
#include "kit/places/spans.h"

#include "engine/physics/collider.h"
#include "kit/places/floor.h"
#include "kit/places/parts.h"

namespace funfair::kit {

using namespace palette;

namespace {

/// Fences are made of sections of about this length, along x.
constexpr float kSection = 3;
constexpr float kBarrierHeight = 4;
constexpr float kBarrierThickness = 0.5f;
/// How far a string hangs down in the middle, as a share of its length.
constexpr float kSag = 0.09f;

void describePickets(Model& m, Colour colour) {
    const Outline picket{{-0.16f, 0}, {0.16f, 0}, {0.16f, 0.85f}, {0, 1.05f}, {-0.16f, 0.85f}};
    // From afar only the sheet inside each picket is left.
    for (float depth : {0.0f, 0.09f}) {
        // Five pickets stand from -1.2 to 1.2, which leaves half a gap at each end of the 3 unit
        // section, so the 0.6 spacing carries on across a joint.
        m.extrusion(picket, depth, colour)
            .at(-1.2f, 0, 0)
            .repeated(5, {.at = {0.6f, 0, 0}})
            .glowing(0.25f)
            .downTo(depth > 0 ? Detail::Medium : Detail::Silhouette);
    }
    m.box({kSection, 0.11f, 0.04f}, parts::shade(colour, 0.06f), 0).at(0, 0.3f, 0).repeated(2, {.at = {0, 0.36f, 0}});
}

void describeRails(Model& m, Colour colour) {
    // Posts at 0.75 either side of the middle are 1.5 apart both within a section and across a
    // joint.
    m.block({0.22f, 1.1f, 0.22f}, parts::shade(colour, 0.12f), 0.04f).at(0.75f, 0, 0).mirrored();
    m.box({kSection, 0.18f, 0.1f}, colour, 0).at(0, 0.42f, 0).repeated(2, {.at = {0, 0.42f, 0}});
}

void describeRope(Model& m, Colour colour) {
    m.lathe({{0.22f, 0}, {0.06f, 0.14f}, {0.06f, 0.95f}}, sun).fineness(0.8f);
    m.ball(0.13f, sun).at(0, 1.02f, 0);
    // The rope falls from the post in the middle to 0.52 at the section's end, where the mirrored
    // half of the next section meets it at the same height.
    m.tube({{0, 0.88f, 0}, {0.7f, 0.62f, 0}, {kSection / 2, 0.52f, 0}}, {0.05f}, colour).sides(5).mirrored();
}

void describeHedge(Model& m, Colour colour) {
    // The extra 0.2 makes neighbouring sections overlap, so their rounded ends leave no notch
    // between them.
    m.block({kSection + 0.2f, 1.1f, 0.9f}, colour.lighter(0.12f), 0.3f).shadedTo(parts::shade(colour)).fineness(0.8f);
}

void describeBumper(Model& m, Colour colour) {
    m.block({kSection / 2, 0.7f, 0.6f}, colour, 0.16f).at(-kSection / 4, 0, 0).fineness(0.8f);
    m.block({kSection / 2, 0.7f, 0.6f}, cream, 0.16f).at(kSection / 4, 0, 0).fineness(0.8f);
}

struct Style {
    std::string_view name;
    Colour colour;
    void (*describe)(Model&, Colour);
};

/// By FenceStyle.
constexpr std::array<Style, 5> kStyles{{{"Pickets", white, describePickets},
                                        {"Rails", parts::kTimber, describeRails},
                                        {"Rope", coral, describeRope},
                                        {"Hedge", leaf, describeHedge},
                                        {"Bumper", blue, describeBumper}}};

/// A child midway between two points, whose x axis runs through both.
Object& between(Object& parent, std::string name, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    // The rise is measured against the level distance. A span from (0, 0, 0) to (4, 3, 0) is
    // centred at (2, 1.5, 0) and tilts up by about 36.9 degrees.
    const float rise = glm::degrees(std::atan2(along.y, glm::length(maths::flat(along))));
    return parent.addChild(std::move(name), {.at = (from + to) / 2.0f, .turn = {0, maths::yawOf(along) - 90, rise}});
}

/// The point of a hanging string at -1..1 along it.
Vec3 hanging(float length, float along) {
    // A parabola that is 0 at both ends and lowest in the middle: a string 10 units long hangs
    // down 0.9 there.
    return {along * length / 2, (along * along - 1) * length * kSag, 0};
}

/// A string with ornaments about `spacing` apart, each of which hangs from its origin.
Object& garland(Object& parent, const std::string& name, Vec3 from, Vec3 to, float spacing,
                const std::function<Shape&(Model&, int index)>& ornament) {
    const float length = glm::distance(from, to);
    // The name carries the length and the spacing because the mesh depends on both. Bunting's flag
    // size is covered too, since its spacing is derived from it.
    const MeshPtr mesh = model(fmt::format("{} {:.2f} {:.2f}", name, length, spacing), [&](Model& m) {
        std::vector<Vec3> line;
        for (int i = -3; i <= 3; ++i) line.push_back(hanging(length, i / 3.0f));
        m.tube(line, {spacing * 0.03f}, cream).sides(3).fineness(0.5f).downTo(Detail::Coarse);
        // Rounding down keeps ornaments at least a spacing apart, and a string shorter than that
        // still gets one. At 5 units with a spacing of 0.6 there are 8, each 0.625 from the next.
        const int count = std::max(static_cast<int>(length / spacing), 1);
        for (int i = 0; i < count; ++i) {
            // Takes the middles of equal parts of the string: four ornaments hang at -0.75, -0.25,
            // 0.25 and 0.75.
            const float along = (2 * i + 1.0f) / count - 1;
            // The slope of the parabola is 4 * kSag * along, so each ornament tilts with the
            // string where it hangs.
            ornament(m, i).turned(0, 0, glm::degrees(std::atan(4 * kSag * along))).at(hanging(length, along));
        }
    });
    Object& object = between(parent, name, from, to);
    object.add<MeshRenderer>({.mesh = mesh, .castsShadow = false});
    return object;
}

}  // namespace

Object& fence(Object& parent, Vec3 from, Vec3 to, const FenceOptions& options) {
    // The enum's value is the index, so the rows of kStyles must stay in the order of FenceStyle.
    const Style& style = kStyles[static_cast<int>(options.style)];
    const Colour colour = options.colour.value_or(style.colour);
    const MeshPtr section = model(parts::key(style.name, colour), [&](Model& m) { style.describe(m, colour); });
    const float length = glm::distance(from, to);
    // Whole sections are stretched or squeezed to fit. A 10 unit fence gets 3 sections scaled by
    // 1.11, and a 1 unit fence gets one scaled by a third.
    const int count = std::max(maths::roundHalfAway(length / kSection), 1);
    const float each = length / count;

    Object& object = between(parent, "Fence", from, to);
    for (int i = 0; i < count; ++i) {
        place(object, "Section", section,
              {.at = {(i + 0.5f) * each - length / 2, 0, 0}, .scale = {each / kSection, 1, 1}});
    }
    if (options.layer) object.setLayer(*options.layer);
    if (options.solid) {
        // One box serves the whole run. It goes a quarter unit past each end, so that solid fences
        // meeting at a corner leave no gap there.
        object.add<BoxCollider>({.size = {length + kBarrierThickness, kBarrierHeight, kBarrierThickness},
                                 .centre = {0, kBarrierHeight / 2, 0}});
    }
    return object;
}

Object& fenceAround(Object& parent, Vec3 centre, Vec2 size, const FenceOptions& options) {
    Object& object = parent.addChild("Fences", {.at = centre});
    const float x = size.x / 2;
    const float z = size.y / 2;
    const std::array<Vec3, 4> corners{{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}};
    // The corners go round in order and the remainder leads the last one back to the first, so
    // neighbouring fences share an end point.
    for (int i = 0; i < 4; ++i) fence(object, corners[i], corners[(i + 1) % 4], options);
    return object;
}

Object& bunting(Object& parent, Vec3 from, Vec3 to, float flagSize) {
    return garland(parent, "Bunting", from, to, flagSize * 1.2f, [&](Model& m, int index) -> Shape& {
        const Outline flag{{-flagSize / 2, 0}, {flagSize / 2, 0}, {0, -flagSize * 1.15f}};
        return m.extrusion(flag, 0, parts::bright(index)).glowing(0.55f);
    });
}

Object& fairyLights(Object& parent, Vec3 from, Vec3 to) {
    return garland(parent, "Fairy lights", from, to, 0.7f, [](Model& m, int index) -> Shape& {
        return m.lathe({{0, -0.3f}, {0.12f, -0.17f}, {0, 0}}, parts::bright(index).lighter(0.45f)).sides(5).glowing();
    });
}

Object& finishLine(Object& parent, Vec3 from, Vec3 to, Colour colour) {
    constexpr float kWidth = kFinishLineWidth;
    Object& object = between(parent, "Finish line", from, to);
    // Lifted by 0.02 so that the band does not lie in the same plane as ground at the height of
    // its end points. A cell of a third of the width gives three rows of checks.
    floor(object, {.at = {0, 0.02f, 0},
                   .size = {glm::distance(from, to), kWidth},
                   .pattern = Pattern::Checks,
                   .colour = white,
                   .second = colour,
                   .cell = kWidth / 3});
    return object;
}

Object& arch(Object& parent, Vec3 from, Vec3 to, float height, Colour colour) {
    const float half = glm::distance(from, to) / 2;
    const float girth = height * 0.09f;
    // The span limits the bow of a narrow arch and the height that of a wide one. With a height of
    // 4, a span of 8 rises 2.2 and a span of 20 rises 2.4.
    const float rise = std::min(half * 0.55f, height * 0.6f);
    const MeshPtr mesh = model(parts::key(fmt::format("Arch {:.2f} {:.2f}", half, height), colour), [&](Model& m) {
        m.group([&](Model& tower) {
             tower.cylinder(girth * 1.5f, girth * 1.2f, sun);
             parts::candyPole(tower, girth, height, colour);
             parts::canopy(tower, girth * 1.8f, girth * 3, colour, 8).at(0, height, 0);
             parts::pennant(tower, girth * 3, sun).at(0, height + girth * 2.8f, 0);
         })
            .at(half, 0, 0)
            .mirrored();
        const float radius = girth * 1.15f;
        // The hypotenuse stands in for half of the bow's length, and spacing balloons about 1.7
        // radii apart makes them overlap. A span of 8 at height 4 gets 12.
        const int count = std::max(static_cast<int>(std::hypot(half, rise) / (radius * 0.85f)), 3);
        for (int i = 0; i < count; ++i) {
            const float along = (2 * i + 1.0f) / count - 1;
            m.ball(radius, parts::bright(i))
                .at(along * (half - girth), height * 0.8f + rise * (1 - along * along), 0)
                .fineness(0.75f);
        }
        parts::star(m, radius * 2.2f).at(0, height * 0.8f + rise + radius * 2.2f, 0).glowing(0.5f);
    });
    Object& object = between(parent, "Arch", from, to);
    object.add<MeshRenderer>({.mesh = mesh});
    return object;
}

}  // namespace funfair::kit
