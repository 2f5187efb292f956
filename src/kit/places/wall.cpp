#include "kit/places/wall.h"

#include "engine/physics/collider.h"
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit {
namespace {

/// How far trim stands out from a wall, both sides together.
constexpr float kTrim = 0.1f;

int piecesIn(float length, float each) {
    return std::max(maths::roundHalfAway(length / each), 1);
}

void describePapered(Model& m, Vec3 size, Colour colour) {
    m.block(size, colour, 0);
    // Each stripe is a thin slice that shows on both faces.
    for (int along : {0, 2}) {
        const int count = piecesIn(size[along], 1.6f);
        Vec3 slice = size + Vec3(0.02f, -0.05f, 0.02f), step(0);
        step[along] = size[along] / count;
        slice[along] = step[along] / 2;
        m.block(slice, colour.lighter(0.3f), 0).at(step * ((1 - count) / 2.0f)).repeated(count, {.at = step});
    }
    // The caps of walls that meet overlap. They have one colour, so that does not show.
    m.block({size.x + kTrim, 0.3f, size.z + kTrim}, palette::cream, 0);
    m.block({size.x + 2 * kTrim, 0.2f, size.z + 2 * kTrim}, colour.mixed(palette::blue, 0.2f), 0.08f)
        .at(0, size.y - 0.18f, 0);
}

void describeBricks(Model& m, Vec3 size, Colour colour) {
    const int courses = piecesIn(size.y, 0.9f);
    const int along = size.x >= size.z ? 0 : 2;
    const int count = piecesIn(size[along], 2);
    const float each = size[along] / count;
    RandomStream random;
    for (int course = 0; course < courses; ++course) {
        for (int i = 0; i < count + course % 2; ++i) {
            const float start = (i - course % 2 * 0.5f) * each;
            const float from = std::max(start, 0.0f);
            const float to = std::min(start + each, size[along]);
            Vec3 brick(size.x, size.y / courses, size.z), at(0, course * brick.y, 0);
            brick[along] = to - from;
            at[along] = (from + to - size[along]) / 2;
            m.block(brick, colour.lighter(random.range(0, 0.3f)), 0.08f).at(at).fineness(0.8f);
        }
    }
}

void describeHedge(Model& m, Vec3 size, Colour colour) {
    m.block(size + Vec3(kTrim, 0, kTrim), colour.lighter(0.15f), 0.3f).shadedTo(parts::shade(colour));
    RandomStream random;
    for (int i = piecesIn(size.x * size.z, 1.5f); i > 0; --i) {
        const Vec3 spot = Vec3(random.range(-0.5f, 0.5f), 0, random.range(-0.5f, 0.5f)) * glm::max(size - 0.7f, 0.0f);
        m.extrusion(outlines::star(0.16f, 5, 0.7f), 0, i % 2 ? palette::white : palette::pink)
            .turned(90, 0, 0)
            .at(spot + axis::up * (size.y + 0.01f));
    }
}

/// Over the faces of a capped wall, which the cap and its rim stand out from.
constexpr float kCappedShade = 0.18f;
constexpr float kCapHeight = 0.16f;
constexpr float kCapOverhang = 0.16f;
constexpr float kRimHeight = 0.07f;
constexpr float kFootLine = 0.22f;

/// The cap and its rim, the foot line, or both.
struct TrimParts {
    bool cap = true, foot = true;
};

/// A dark line round the wall's foot.
void describeFootLine(Model& m, Vec3 size, Colour colour) {
    m.block({size.x + 2 * kFootLine, 0.02f, size.z + 2 * kFootLine}, colour.mixed(palette::ink, 0.7f), 0)
        .at(0, 0.005f, 0);
}

/// The light top stands this much in from the rim's edges, the rim framing it dark on every side: a light top as broad
/// as the wall, seen from high above, read as a path across the floor rather than the top of a wall.
constexpr float kCapInset = 0.3f;

void describeCap(Model& m, Vec3 size, Colour colour, TrimParts parts) {
    if (!parts.cap) return describeFootLine(m, size, colour);
    m.block({size.x + kCapOverhang, kCapHeight, size.z + kCapOverhang}, colour.mixed(palette::ink, 0.6f), 0)
        .at(0, size.y - kRimHeight, 0);
    const Vec3 top(std::max(size.x + kCapOverhang - 2 * kCapInset, kCapInset), kRimHeight + 0.02f,
                   std::max(size.z + kCapOverhang - 2 * kCapInset, kCapInset));
    m.block(top, colour.mixed(palette::cream, 0.35f), 0).at(0, size.y + kCapHeight - kRimHeight, 0);
    if (parts.foot) describeFootLine(m, size, colour);
}

/// A hedge's cap is its own clipped top: a dark rim under a crown of leafy mounds, darker and lumpier than a lawn, so
/// that a low hedge seen from a child's height reads as a hedge, never as more grass.
constexpr float kMoundSpacing = 0.8f;
constexpr float kMoundHeight = 0.2f;

void describeLeafyCap(Model& m, Vec3 size, Colour colour, TrimParts parts) {
    if (!parts.cap) return describeFootLine(m, size, colour);
    m.block({size.x + kCapOverhang, kRimHeight, size.z + kCapOverhang}, colour.mixed(palette::ink, 0.55f), 0)
        .at(0, size.y - kRimHeight, 0);
    const int across = piecesIn(size.x, kMoundSpacing);
    const int deep = piecesIn(size.z, kMoundSpacing);
    const Vec2 step(size.x / across, size.z / deep);
    RandomStream random;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < deep; ++j) {
            const Vec3 at((i + 0.5f) * step.x - size.x / 2, size.y - kRimHeight, (j + 0.5f) * step.y - size.z / 2);
            const Colour leaves = colour.mixed(palette::ink, random.range(0.08f, 0.22f));
            m.dome({step.x * 0.62f, kMoundHeight + kRimHeight, step.y * 0.62f}, leaves).at(at).fineness(0.6f);
            if ((i + j) % 2 == 0) {
                m.extrusion(outlines::star(0.14f, 5, 0.7f), 0, (i + j) % 4 ? palette::white : palette::pink)
                    .turned(90, 0, 0)
                    .at(at + axis::up * (kMoundHeight + kRimHeight + 0.01f));
            }
        }
    }
    if (parts.foot) describeFootLine(m, size, colour);
}

struct Style {
    std::string_view name;
    Colour colour;
    void (*describe)(Model&, Vec3, Colour);
};

/// By WallStyle.
constexpr std::array<Style, 3> kStyles{{{"Papered wall", Colour::hex(0x8fd3f4), describePapered},
                                        {"Brick wall", Colour::hex(0xa98bf5), describeBricks},
                                        {"Hedge wall", palette::leaf, describeHedge}}};

}  // namespace

Object& wall(Object& parent, const WallOptions& options) {
    const Style& style = kStyles[static_cast<int>(options.style)];
    const Colour colour = options.colour.value_or(style.colour);
    const Vec3 size = options.size;
    const std::string name = fmt::format("{} {:.2f} {:.2f} {:.2f}{}", parts::key(style.name, colour), size.x, size.y,
                                         size.z, options.isCapped ? " capped" : "");
    const bool isTrimApart = options.isCapped && options.trimUnder;
    const auto describeParts = [&](Model& m, TrimParts parts) {
        if (options.style == WallStyle::Hedge) return describeLeafyCap(m, size, colour, parts);
        describeCap(m, size, colour, parts);
    };
    const auto describeTrim = [&](Model& m) { describeParts(m, {}); };
    const auto describe = [&](Model& m) {
        if (!options.isCapped) return style.describe(m, size, colour);
        style.describe(m, size, colour.mixed(palette::ink, kCappedShade));
        if (!isTrimApart) describeTrim(m);
    };
    Object& object = place(parent, "Wall", model(name + (isTrimApart ? " bare" : ""), describe), {.at = options.at});
    if (options.layer) object.setLayer(*options.layer);
    if (isTrimApart && options.capUnder) {
        place(*options.trimUnder, "WallTrim",
              model(name + " foot", [&](Model& m) { describeParts(m, {.cap = false}); }), {.at = options.at});
        place(*options.capUnder, "WallCap", model(name + " cap", [&](Model& m) { describeParts(m, {.foot = false}); }),
              {.at = options.at});
    } else if (isTrimApart) {
        place(*options.trimUnder, "WallTrim", model(name + " trim", describeTrim), {.at = options.at});
    }
    if (options.solid) object.add<BoxCollider>({.size = size, .centre = axis::up * (size.y / 2)});
    return object;
}

Object& doorway(Object& parent, const PropOptions& options) {
    Object& frame = prop(parent, props::doorFrame,
                         {.at = options.at, .yaw = options.yaw, .scale = options.scale, .glow = options.glow});
    const Vec3 edge(propBounds(props::door).min.x, 0, 0);
    Object& hinge = frame.addChild("Hinge", {.at = edge});
    prop(hinge, props::door,
         {.at = -edge, .colour = options.colour, .solid = options.solid, .layer = options.layer, .glow = options.glow});
    return hinge;
}

}  // namespace funfair::kit
