/*
 * Builds the tins of sweets, both for the game and for the menu's card. Each shape is one closed
 * line of points, from which come the needle's path, the groove, the lid's sticker, the stamped
 * core and the ridges of the outline. shapes() holds the lines, addCandy() puts one candy together
 * from its line, and the two functions at the end call it. Heights are measured from the candy's
 * own origin, which stands on the counter, so kCounterTop is taken off kSweetTop throughout.
 */
#include "engine/physics/collider.h"
#include "games/party/cut_candy/content/parts.h"
#include "kit/mesh/model.h"

namespace funfair::cut_candy {
namespace {

using kit::Model;
using kit::Outline;

// Heights above the counter.
constexpr float kTinFloor = 0.1f;
constexpr float kTinRim = 0.2f;
constexpr float kSweetBottom = kTinFloor;
// Works out at 1.34 - 1.2 - 0.015 - 0.1 = 0.025, which puts the disc's face at 0.125, a little
// below the height at which the trail is laid.
constexpr float kSweetDisc = kSweetTop - kCounterTop - 0.015f - kSweetBottom;
constexpr float kRidgeRadius = 0.011f;
// Comes to 0.129, so the ridge's crest reaches 0.14, level with the trail, while its underside
// sinks to 0.118, below the disc's face.
constexpr float kRidgeCentre = kSweetTop - kCounterTop - kRidgeRadius;
constexpr float kCoreDepth = 0.02f;
// Comes to 0.119: half the core's depth below a face that stands 0.004 proud of the disc.
constexpr float kCoreCentre = kSweetBottom + kSweetDisc - kCoreDepth / 2 + 0.004f;

constexpr float kTinRadius = 0.36f;
constexpr float kSweetRadius = 0.31f;
// A lid is 0.76 across, so neighbouring lids stay about 0.09 apart.
constexpr float kBoxSpacing = 0.85f;
/// The row of tins stands this far beyond the counter's middle, so that the opening view, which looks along the row
/// from its near end, shows the nearest tin whole; the view from straight above still takes in all four.
constexpr float kRowShift = 0.35f;
// Keeps the core clear of the ridges: the circle's radius of 0.2 becomes 0.186, while its ridges
// reach in to 0.189.
constexpr float kCoreShrink = 0.93f;

const Colour kCaramel = Colour::hex(0xe89a3c);
const Colour kPressed = Colour::hex(0xf3b85a);
const Colour kSugarLine = Colour::hex(0xfbe3a8);
const Colour kGroove = Colour::hex(0x8a4a1c);
constexpr float kGrooveWidth = 0.034f;
constexpr float kGrooveDepth = 0.004f;
constexpr float kGrooveRise = 0.0015f;

/// A closed line, given as its corners and the points between them: the path and the outline alike.
struct Shape {
    // Names the child that holds the stamped core, and tells the models of one shape from those of
    // another.
    const char* core;
    // Ends on a copy of its first point, so that pairs of neighbours cover the whole loop. Code
    // that needs each corner once drops the last point.
    Outline line;
    int pieces;
    Colour tin;
};

/// Points along an arc about `centre`, from one angle to another (degrees, anticlockwise from +x), its end left out.
void arc(Outline& line, Vec2 centre, float radius, float from, float to, int steps) {
    // Going from a larger angle to a smaller one runs clockwise. The next stretch supplies the
    // missing end, so joined stretches double no point: the circle's 30 steps of 12 degrees from
    // 90 stop at -258.
    for (int i = 0; i < steps; ++i) {
        const float angle = glm::radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        line.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

/// The points of a straight edge, its end left out.
void edge(Outline& line, Vec2 from, Vec2 to, int steps) {
    for (int i = 0; i < steps; ++i)
        line.push_back(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}

// The line must hold at least one point.
Outline closed(Outline line) {
    line.push_back(line.front());
    return line;
}

Outline circle() {
    Outline line;
    arc(line, {0, 0}, 0.2f, 90, -270, 30);
    return closed(line);
}

Outline triangle() {
    constexpr float kRadius = 0.25f;
    Outline line;
    for (int corner = 0; corner < 3; ++corner) {
        // Corners go clockwise from the top. Corner 3 falls on corner 0 again, which gives the
        // last edge its end. Taking 0.15 off the sine lowers the whole shape: the top lies at
        // 0.2125 and the base at -0.1625.
        const auto at = [](int i) {
            const float angle = glm::radians(90.0f - 120.0f * static_cast<float>(i));
            return Vec2(std::cos(angle), std::sin(angle) - 0.15f) * kRadius;
        };
        edge(line, at(corner), at(corner + 1), 3);
    }
    return closed(line);
}

Outline star() {
    const Outline corners = kit::outlines::star(0.24f, 5, 0.46f);
    // Clockwise from the top point, as the needle goes round the others.
    Outline line;
    const int count = std::ssize(corners);
    // Tells which way the given corners run by whether the second lies to the right of the first.
    const bool isClockwise = corners[1].x > corners[0].x;
    for (int i = 0; i < count; ++i) {
        // Counting backwards still starts at corner 0: with ten corners the edges run 0 to 9, 9 to
        // 8 and so on, down to 1 to 0.
        const int here = isClockwise ? i : (count - i) % count;
        const int next = isClockwise ? (i + 1) % count : (count - i - 1) % count;
        edge(line, corners[here], corners[next], 2);
    }
    return closed(line);
}

/// A canopy with scalloped edges, on a stem with a round foot.
Outline umbrella() {
    constexpr float kCanopy = 0.21f;
    constexpr float kScallop = kCanopy / 3;
    constexpr float kStem = 0.025f;
    constexpr float kStemLength = 0.16f;
    constexpr float kLift = 0.06f;
    Outline line;
    // Each stretch must begin where the one before it ends, since the ends are left out. The line
    // starts at the canopy's left tip, goes over the top, back under the right scallop, down and
    // up the stem, and under the left scallop to the start.
    arc(line, {0, kLift}, kCanopy, 180, 0, 16);
    arc(line, {2 * kScallop, kLift}, kScallop, 0, 180, 6);
    edge(line, {kScallop, kLift}, {kStem, kLift}, 1);
    edge(line, {kStem, kLift}, {kStem, kLift - kStemLength}, 4);
    arc(line, {0, kLift - kStemLength}, kStem, 0, -180, 4);
    edge(line, {-kStem, kLift - kStemLength}, {-kStem, kLift}, 4);
    edge(line, {-kStem, kLift}, {-kScallop, kLift}, 1);
    arc(line, {-2 * kScallop, kLift}, kScallop, 0, 180, 6);
    return closed(line);
}

// Built on the first call and kept. The order is what `kind` means to the callers: the cover asks
// for the star as 2 and the umbrella as 3.
const std::array<Shape, 4>& shapes() {
    static const std::array<Shape, 4> kShapes{{
        {"Circle", circle(), 10, palette::coral},
        {"Triangle", triangle(), 9, palette::sky},
        {"Star", star(), 10, palette::sun},
        {"Um", umbrella(), 12, palette::violet},
    }};
    return kShapes;
}

float lengthOf(const Outline& line) {
    float length = 0;
    // The closing side counts only because the line repeats its first point. A line of fewer than
    // two points gives 0.
    for (int i = 1; i < std::ssize(line); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

// The shape's y becomes z, so its top points away from the player's end of the counter.
Vec3 flat(Vec2 point, float height) {
    return {point.x, height, point.y};
}

MeshPtr tin(const Shape& shape) {
    const Colour colour = shape.tin;
    return kit::model(fmt::format("candy tin {}", shape.core), [&](Model& m) {
        // The profile runs as radius and height: out along the base, up the wall, in over the rim
        // and down to the floor. The inner radius of 0.33 leaves 0.02 around the sweet.
        m.lathe({{0, 0},
                 {kTinRadius, 0},
                 {kTinRadius, kTinRim},
                 {kTinRadius - 0.03f, kTinRim},
                 {kTinRadius - 0.03f, kTinFloor},
                 {0, kTinFloor}},
                colour);
        m.torus(kTinRadius - 0.012f, 0.016f, palette::white).at(0, kTinRim, 0);
        m.cylinder(kTinRadius + 0.005f, 0.03f, palette::white, 0.01f).at(0, 0.05f, 0);
    });
}

MeshPtr lid(const Shape& shape) {
    return kit::model(fmt::format("candy lid {}", shape.core), [&](Model& m) {
        m.cylinder(kTinRadius + 0.02f, 0.06f, shape.tin, 0.02f).at(0, kTinRim - 0.01f, 0);
        m.torus(kTinRadius + 0.008f, 0.014f, palette::white).at(0, kTinRim + 0.05f, 0);
        Outline sticker;
        for (const Vec2& point : shape.line) sticker.push_back(point * 0.8f);
        sticker.pop_back();
        m.extrusion(sticker, 0.008f, palette::cream, 0.003f).turned(90, 0, 0).at(0, kTinRim + 0.052f, 0);
    });
}

/// The honeycomb disc, with the groove that the stamp pressed into it.
MeshPtr sweet(const Shape& shape) {
    return kit::model(fmt::format("candy sweet {}", shape.core), [&](Model& m) {
        m.cylinder(kSweetRadius, kSweetDisc, kCaramel, 0.012f).at(0, kSweetBottom, 0);
        // A dark strip, a little wider than the line of sugar on it, which shows more as the line cracks and sinks.
        const float groove = kSweetBottom + kSweetDisc + kGrooveRise - kGrooveDepth / 2;
        for (int i = 1; i < std::ssize(shape.line); ++i) {
            const Vec2 from = shape.line[i - 1];
            const Vec2 to = shape.line[i];
            // The strip's length lies along z, so the yaw is taken from x over z: a segment that
            // runs along +x gets 90 degrees. The added third of a width closes the gaps at the
            // corners.
            const float yaw = glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
            m.box({kGrooveWidth, kGrooveDepth, glm::distance(from, to) + kGrooveWidth / 3}, kGroove, 0.001f)
                .turned(0, yaw, 0)
                .at(flat((from + to) / 2.0f, groove));
        }
        // Bubbles in the honeycomb, which show that the sweet is brittle.
        for (int i = 0; i < 14; ++i) {
            // A turn of 2.4 radians, close to the golden angle, spreads the bubbles without
            // visible rows. The last one lies 0.278 out, inside the disc's 0.31.
            const float angle = static_cast<float>(i) * 2.4f;
            const float reach = 0.07f + 0.016f * static_cast<float>(i);
            m.disc(Vec2(0.011f + 0.002f * static_cast<float>(i % 3)), kCaramel.darker(0.12f))
                .turned(90, 0, 0)
                .at(reach * std::cos(angle), kSweetBottom + kSweetDisc + 0.001f, reach * std::sin(angle));
        }
    });
}

MeshPtr core(const Shape& shape) {
    return kit::model(fmt::format("candy core {}", shape.core), [&](Model& m) {
        Outline outline;
        for (const Vec2& point : shape.line) outline.push_back(point * kCoreShrink);
        outline.pop_back();
        m.extrusion(outline, kCoreDepth, kPressed, 0.004f).turned(90, 0, 0);
    });
}

MeshPtr ridge(float length) {
    // Lies along z, as the yaw in addPieces() expects.
    return kit::model(fmt::format("candy ridge {:.4f}", length), [&](Model& m) {
        m.capsule({0, 0, -length / 2}, {0, 0, length / 2}, kRidgeRadius, kSugarLine);
    });
}

/// The outline in pieces of about equal length, each a row of short ridges that the needle's tip touches.
std::vector<Ref<Object>> addPieces(Object& candy, const Shape& shape) {
    const Outline& line = shape.line;
    const float share = lengthOf(line) / static_cast<float>(shape.pieces);
    std::vector<std::vector<int>> segments(shape.pieces);
    float along = 0;
    for (int i = 1; i < std::ssize(line); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        // A segment goes whole to the piece in which its midpoint falls. On the circle a share is
        // three segments, so the midpoints 0.5, 1.5 and 2.5 give piece 0 and 3.5 gives piece 1.
        // The cap keeps rounding from running past the last piece.
        const int piece = std::min(static_cast<int>((along + length / 2) / share), shape.pieces - 1);
        segments[piece].push_back(i);
        along += length;
    }

    std::vector<Ref<Object>> pieces;
    for (int p = 0; p < shape.pieces; ++p) {
        Vec2 middle(0);
        for (const int i : segments[p]) middle += (line[i - 1] + line[i]) / 2.0f;
        // The floor of 1 avoids dividing by zero should a piece receive no segment.
        middle /= static_cast<float>(std::max<std::size_t>(segments[p].size(), 1));

        const std::string name = fmt::format("Bound {}", p);
        Object& piece = candy.addChild(name, {.at = flat(middle, kRidgeCentre)});
        piece.add<CandyPiece>();
        for (const int i : segments[p]) {
            const Vec2 from = line[i - 1];
            const Vec2 to = line[i];
            const float length = glm::distance(from, to);
            const float yaw = glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
            Object& part = piece.addChild(name, {.at = flat((from + to) / 2.0f - middle, 0), .turn = {0, yaw, 0}});
            // The collider sits on the part, so a contact reports the part and not its parent;
            // hence both carry the mark and the same name.
            part.add<CandyPiece>();
            part.add<BoxCollider>({.size = {0.036f, 0.06f, length}});
            kit::place(part, "Ridge", ridge(length));
        }
        pieces.emplace_back(piece);
    }
    return pieces;
}

Candy& addCandy(Object& parent, int kind, Vec3 at) {
    const Shape& shape = shapes()[kind];
    Object& candy = parent.addChild(fmt::format("Candy {}", kind + 1), {.at = at});
    auto& origin = candy.add<Candy>();

    // The box must be the candy's first child and the lid the box's first, because Candy::box()
    // and Candy::lid() find them by position.
    Object& box = kit::place(candy, fmt::format("CANDY BOX {}", kind + 1), tin(shape));
    // Covers heights 0.18 to 0.28, which clears the outline's colliders, whose tops are at 0.159.
    box.add<BoxCollider>({.size = {2 * kTinRadius, 0.1f, 2 * kTinRadius}, .centre = {0, kTinRim + 0.03f, 0}});
    kit::place(box, "Lid", lid(shape));

    auto& path = candy.addChild("Paths").add<CandyPath>();
    // Stored in the space of "Paths", at 0.14; with the candy on the counter, waypoints() gives
    // 1.34.
    for (const Vec2& point : shape.line) path.points.push_back(flat(point, kSweetTop - kCounterTop));

    kit::place(candy, "Sweet", sweet(shape));
    origin.stamp = candy.addChild(shape.core, {.at = {0, kCoreCentre, 0}});
    kit::place(*origin.stamp, "Face", core(shape));
    origin.outlinePieces = addPieces(candy, shape);
    return origin;
}

}  // namespace

void addCandies(CutCandyManager& game, Object& parent) {
    // Centres the row on kRowShift: the tins stand at z -0.925, -0.075, 0.775 and 1.625.
    const float first = kRowShift - 1.5f * kBoxSpacing;
    for (int kind = 0; kind < std::ssize(shapes()); ++kind) {
        const Vec3 at(0, kCounterTop, first + kBoxSpacing * static_cast<float>(kind));
        game.candies.emplace_back(addCandy(parent, kind, at));
    }
}

void addCandyForShow(Object& parent, int kind, Vec3 at, float cut) {
    Candy& candy = addCandy(parent, kind, at);
    candy.lid().setActive(false);
    if (cut <= 0) return;

    const Outline& line = shapes()[kind].line;
    const float reach = lengthOf(line) * cut;
    constexpr float kSpacing = 0.014f;
    float along = 0;
    Vec2 end = line.front();
    for (int i = 1; i < std::ssize(line) && along < reach; ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        // Dots start afresh on each segment: the circle's, about 0.042 long, take three, at 0,
        // 0.014 and 0.028. The test against `length` also keeps an empty segment from reaching the
        // division.
        for (float step = 0; step < length && along + step < reach; step += kSpacing) {
            end = glm::mix(line[i - 1], line[i], step / length);
            kit::place(candy.object(), "Dot", dotMesh(),
                       {.at = flat(end, kSweetTop - kCounterTop), .turn = {90, 0, 0}});
        }
        along += length;
    }
    // `end` is the last dot laid, so the pin stands where the trail stops.
    kit::place(candy.object(), "Pin", pinMesh(), {.at = flat(end, kSweetTop - kCounterTop)});
}

}  // namespace funfair::cut_candy
