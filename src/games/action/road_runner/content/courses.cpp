/*
 * Keeps five courses as data and builds each into a scene of walkway legs, pieces, waypoints,
 * finish and fairground. `courses` only wraps the rows in builders; the work happens when one is
 * called with a root. `buildCourse` goes through the legs once, each starting where the last
 * ended, and gathers the extent as it goes. Billboards and backdrop depend on that extent, so they
 * come after the loop. `buildFirstStretch` reuses the walkway and backdrop steps for a short
 * strip.
 */
#include "engine/render/environment.h"
#include "games/action/road_runner/content/parts.h"
#include "games/action/road_runner/sky_box.h"

namespace funfair::road_runner {
namespace {

using kit::Land;
using kit::Mood;
using kit::Pattern;

/// The ground beside the walkway lies this far below its top, where the runner's feet are.
constexpr float kGroundDrop = 0.3f;
/// Room around the walkway inside the fair's fence.
constexpr float kMargin = 9;
constexpr const char* kGroundLayer = "Ground";

enum class Way { Forward, Right, Left };

struct Leg {
    Way way;
    float length;
};

struct Placed {
    // Index into `legs`, from 0. A number that matches no leg leaves the piece unbuilt, without
    // any error.
    int leg;
    /// From the leg's start.
    float at;
    Piece piece;
    // Fields left out keep their defaults, and the unit of `pace` depends on the piece: 2 is
    // seconds for a pendulum, 75 is degrees a second for a sweeper.
    PieceOptions options;
};

struct Course {
    Land land;
    Mood mood;
    Pattern pattern;
    Colour walkway, second;
    /// Of the fairground's floor, around the walkway.
    Colour ground;
    bool isBright;
    // Laid end to end from the origin. The side legs cancel out in the first four courses; the
    // last goes 18 right and 16 left, so it finishes 2 to the side.
    std::vector<Leg> legs;
    std::vector<Placed> pieces;
};

constexpr Way F = Way::Forward;
constexpr Way R = Way::Right;
constexpr Way L = Way::Left;
constexpr Piece kPendulum = Piece::Pendulum;
constexpr Piece kHammer = Piece::Hammer;
constexpr Piece kFlipper = Piece::Flipper;
constexpr Piece kSweeper = Piece::Sweeper;
constexpr Piece kMill = Piece::Mill;
constexpr Piece kWindmill = Piece::Windmill;
constexpr Piece kCannon = Piece::Cannon;
constexpr Piece kSpringboard = Piece::Springboard;
constexpr Piece kCoin = Piece::Coin;

// Every side leg is followed by a forward one, which brings the camera back behind the runner. The first course's
// pendulums swing slowly, so that a newcomer learns to wait for the gap. The second course's hammers, the first a
// newcomer meets, stay out long enough that one who starts some way into the gap still gets across.
// clang-format off
const Course kCourses[] = {
    {Land::Meadow, Mood::Day, Pattern::Stripes, palette::sand, Colour::hex(0xf0c989), palette::grass, false,
     {{F, 26}, {R, 12}, {F, 24}, {L, 12}, {F, 20}},
     {{0, 6, kCoin, {}}, {0, 8, kCoin, {}}, {0, 16, kPendulum, {.pace = 2}},
      {1, 4, kCoin, {}}, {1, 8, kCoin, {}},
      {2, 12, kSweeper, {.pace = 75}},
      {3, 6, kCoin, {}},
      {4, 10, kPendulum, {.pace = 1.8f, .phase = 1}}}},
    {Land::Autumn, Mood::Sunset, Pattern::Planks, Colour::hex(0xf6d7ae), Colour::hex(0xe9bd8a), Colour::hex(0xc5d162), false,
     {{F, 26}, {R, 14}, {F, 28}, {L, 14}, {F, 22}},
     {{0, 10, kHammer, {.pace = 1.25f}}, {0, 18, kCoin, {}},
      {1, 7, kFlipper, {.pace = 1.1f}},
      {2, 6, kSpringboard, {.reach = 8}}, {2, 20, kHammer, {.pace = 1.2f, .phase = 1}},
      {3, 7, kFlipper, {.pace = 1, .phase = 1}},
      {4, 6, kCoin, {}}, {4, 12, kHammer, {.pace = 1.15f}}}},
    {Land::Beach, Mood::Day, Pattern::Tiles, palette::white, Colour::hex(0xbfe9ff), palette::sand, false,
     {{F, 26}, {R, 16}, {F, 28}, {L, 16}, {F, 22}},
     {{0, 12, kMill, {.pace = -70}},
      {1, 8, kCannon, {.pace = 1.8f}},
      {2, 9, kWindmill, {.pace = 70}}, {2, 19, kSweeper, {.pace = 80, .phase = 1}},
      {3, 8, kCannon, {.pace = 1.6f, .phase = 1}},
      {4, 5, kCoin, {}}, {4, 12, kMill, {.pace = -80}}}},
    {Land::Snow, Mood::Day, Pattern::Checks, Colour::hex(0xdff1ff), Colour::hex(0xc4e2fb), palette::leaf, true,
     {{F, 28}, {R, 16}, {F, 34}, {L, 16}, {F, 24}},
     {{0, 9, kPendulum, {.pace = 1.3f}}, {0, 19, kHammer, {.pace = 0.8f}},
      {1, 8, kFlipper, {.pace = 0.9f}},
      {2, 8, kWindmill, {.pace = 90}}, {2, 15, kSpringboard, {.reach = 7}}, {2, 28, kMill, {.pace = -80}},
      {3, 5, kCannon, {.pace = 1.5f}}, {3, 11, kCannon, {.pace = 1.7f, .phase = 1}},
      {4, 10, kSweeper, {.pace = 85}}}},
    {Land::Sweets, Mood::Night, Pattern::Dots, Colour::hex(0xe9ddff), Colour::hex(0xd7c6ff), Colour::hex(0xf7b8d8), false,
     {{F, 32}, {R, 18}, {F, 36}, {L, 16}, {F, 28}},
     {{0, 8, kPendulum, {.pace = 1.1f}}, {0, 15, kPendulum, {.pace = 1.1f, .phase = 1}}, {0, 24, kHammer, {.pace = 0.7f}},
      {1, 5, kCannon, {.pace = 1.4f}}, {1, 12, kFlipper, {.pace = 0.8f}},
      {2, 8, kMill, {.pace = -100}}, {2, 15, kSpringboard, {.reach = 7}}, {2, 29, kWindmill, {.pace = 110}},
      {3, 6, kFlipper, {.pace = 0.8f, .phase = 1}}, {3, 12, kCannon, {.pace = 1.3f, .phase = 1}},
      {4, 8, kHammer, {.pace = 0.7f}}, {4, 18, kSweeper, {.pace = 90}}}},
};
// clang-format on

float yawOf(Way way) {
    switch (way) {
        case Way::Forward: return 0;
        case Way::Right: return 90;
        case Way::Left: return -90;
    }
    return 0;
}

/// A walkway along one leg. The corner at its start belongs to the leg before.
void addWalkway(Object& still, const Course& course, Vec3 from, Vec3 to, bool isFirst) {
    const Vec3 along = maths::normalised(to - from);
    // Later legs start half a width in, just where the floor before them ends, so the two meet
    // without overlapping. In the first course, leg 0 covers -1 to 28 along its way, and leg 1
    // covers 2 to 14 along its own.
    const Vec3 start = from + along * (isFirst ? -1.0f : kPathHalfWidth);
    const Vec3 end = to + along * kPathHalfWidth;
    const Vec3 span = glm::abs(end - start);
    // Across the leg the span is about zero, so the maximum supplies the full width of 4,
    // whichever axis the leg runs along.
    kit::floor(still, {.at = (start + end) / 2.0f,
                       .size = {std::max(span.x, 2 * kPathHalfWidth), std::max(span.z, 2 * kPathHalfWidth)},
                       .pattern = course.pattern,
                       .colour = course.walkway,
                       .second = course.second,
                       .cell = 2,
                       .thickness = kGroundDrop + 0.1f,
                       .solid = true,
                       .layer = kGroundLayer});
}

struct Extent {
    // Both begin at the origin, so the start of the course counts although only leg ends are
    // taken.
    Vec3 low{0}, high{0};

    void take(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

void addBackdrop(Object& root, const Course& course, const Extent& extent) {
    const Vec3 middle = (extent.low + extent.high) / 2.0f;
    // The margin goes on both sides. The first course spans 12 by 70, so its ground is 30 by 88.
    const Vec3 size = extent.high - extent.low + Vec3(2 * kMargin);
    Object& fair = kit::fairground(root, {.at = {middle.x, -kGroundDrop, middle.z},
                                          .size = {size.x, size.z},
                                          .mood = course.mood,
                                          .land = course.land,
                                          .pattern = Pattern::Plain,
                                          .colour = course.ground,
                                          .solid = true,
                                          .layer = kGroundLayer,
                                          .seed = static_cast<int>(course.land)});
    // Relies on the fairground holding an `Environment`, since the result is used at once.
    Environment& air = *fair.getInChildren<Environment>();
    air.sun.shadowDistance = 40;
    if (course.isBright) air.object().add<SkyBox>();
}

void buildCourse(Object& root, const Course& course) {
    root.name = "Course";
    auto& map = root.add<Route>();
    Object& still = kit::scenery(root, "Walkway");
    Object& marks = root.addChild("Waypoints");
    Extent extent;
    Vec3 at(0);
    for (int i = 0; i < std::ssize(course.legs); ++i) {
        const Leg& leg = course.legs[i];
        const float yaw = yawOf(leg.way);
        const Vec3 along = maths::yawDirection(yaw);
        const Vec3 end = at + along * leg.length;
        addWalkway(still, course, at, end, i == 0);
        for (const Placed& placed : course.pieces) {
            if (placed.leg != i) continue;
            // Turned with the leg, because pieces are built for a walkway along their own +z. The
            // first course's sweeper, 12 into leg 2, stands at z 38: 26 from leg 0 and 12 more.
            Object& piece = root.addChild("Piece", {.at = at + along * placed.at, .turn = {0, yaw, 0}});
            addPiece(piece, placed.piece, placed.options);
        }
        // Waypoint i is the end of leg i, so the start has none and the last one lies at the
        // finish.
        map.waypoints.emplace_back(marks.addChild("Waypoint", {.at = end}));
        extent.take(end);
        at = end;
    }
    // Drawn along x, so the last leg has to be a forward one, as it is in every row. The small
    // rise keeps the line out of the walkway's own plane.
    kit::finishLine(still, at + Vec3(-kPathHalfWidth, 0.01f, 0), at + Vec3(kPathHalfWidth, 0.01f, 0));
    // The camera passes close under it as the runner reaches the finish.
    seeThrough(kit::arch(still, at + Vec3(-kPathHalfWidth - 0.6f, 0, 0), at + Vec3(kPathHalfWidth + 0.6f, 0, 0), 4.5f),
               SeeThrough::Hiding::Never);
    for (const float side : {-1.0f, 1.0f}) {
        // 6 beyond the outermost leg ends, which leaves 3 of the margin of 9 before the ground's
        // edge.
        const float x = side > 0 ? extent.high.x + 6 : extent.low.x - 6;
        map.billboardPlaces.emplace_back(marks.addChild("Billboard", {.at = {x, 0, extent.high.z - 8}}));
    }
    addBackdrop(root, course, extent);
}

}  // namespace

std::vector<Template> courses() {
    std::vector<Template> all;
    // The builders run later and hold a reference to their row. That works because `kCourses`
    // lives as long as the program; rows copied into a local would be gone by then. Row order is
    // level order.
    for (const Course& course : kCourses) all.emplace_back([&course](Object& root) { buildCourse(root, course); });
    return all;
}

void buildFirstStretch(Object& parent) {
    const Course& course = kCourses[0];
    Object& still = kit::scenery(parent, "Walkway");
    // As a first leg it reaches 1 further back, so the strip runs from z -5 to 28. The extent of 0
    // to 26 plus margins gives ground from -9 to 35, which holds both ends.
    addWalkway(still, course, {0, 0, -4}, {0, 0, 26}, true);
    Extent extent;
    extent.take({0, 0, 26});
    addBackdrop(parent, course, extent);
}

}  // namespace funfair::road_runner
