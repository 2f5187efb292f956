/*
 * Describes three environments as data and builds each from the same parts: surroundings, six road
 * segments and a building by the start. environments() wraps each entry of kTracks as a template,
 * which builds its track when the manager instantiates it, and buildTrack then gives a
 * TrackScroller its speed and pieces. The menu backdrop uses the same parts without a scroller.
 * Random choices come from streams with fixed seeds, so a track keeps its look from one play to
 * the next.
 */
#include "engine/render/environment.h"
#include "games/action/run_away/content/parts.h"
#include "kit/places/places.h"

namespace funfair::run_away {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;

constexpr int kSegments = 6;
constexpr float kLength = TrackScroller::kSegmentLength;
constexpr float kVergeWidth = 9;
/// How far the countryside reaches before its hills, from the middle of the play.
constexpr float kReach = 45;
const Vec3 kPlayMiddle(0, 0, -30);

struct Roadside {
    const kit::Prop& kind;
    Colour colour;
    float scale = 1;
};

// kTracks fills these fields by position, so a field added or moved here must be added or moved in
// each entry there.
struct Track {
    Land land;
    Mood mood;
    Colour road, second, verge;
    kit::FenceStyle fence;
    /// What the runner flees from, beside the start.
    const kit::Prop& building;
    Colour buildingColour;
    /// Along both sides, at random.
    std::vector<Roadside> roadside;
    float speed;
    // In seconds; addImposter also sets the length of the bite's clip by it.
    float windUp;
};

// In order of play, each harder than the last in two ways: the speed rises through 14, 17 and 20
// while the wind-up falls through 0.95, 0.85 and 0.75. The menu backdrop shows the first.
const Track kTracks[] = {
    {Land::Meadow,
     Mood::Day,
     palette::sand,
     Colour::hex(0xf0c989),
     palette::grass,
     kit::FenceStyle::Pickets,
     props::bigTop,
     palette::coral,
     {{props::tree, palette::leaf},
      {props::tree, Colour::hex(0xffa3cd)},
      {props::bush, palette::leaf, 1.3f},
      {props::flowers, palette::pink, 1.5f},
      {props::balloons, palette::sky}},
     14,
     0.95f},
    {Land::Autumn,
     Mood::Sunset,
     Colour::hex(0xf6d7ae),
     Colour::hex(0xe9bd8a),
     Colour::hex(0xc5d162),
     kit::FenceStyle::Rails,
     props::helterSkelter,
     palette::violet,
     {{props::tree, palette::orange},
      {props::poplar, palette::sun},
      {props::pumpkin, palette::orange, 1.4f},
      {props::hayBale, palette::sun},
      {props::tree, Colour::hex(0xf5735a)}},
     17,
     0.85f},
    {Land::Sweets,
     Mood::Night,
     Colour::hex(0xd9ccff),
     Colour::hex(0xc3b2f5),
     Colour::hex(0xffc4df),
     kit::FenceStyle::Bumper,
     props::carousel,
     palette::pink,
     {{props::lollipop, palette::coral},
      {props::lollipop, palette::violet},
      {props::cupcake, palette::pink, 1.4f},
      {props::toadstool, palette::coral, 1.5f},
      {props::poplar, palette::pink}},
     20,
     0.75f},
};

/// The lane lines, dashed, so that the scrolling shows even on a plain road.
MeshPtr laneMarks() {
    return kit::model("run away lane marks", [](kit::Model& m) {
        constexpr int kDashes = 10;
        for (const float x : {-Runner::kLaneWidth / 2, Runner::kLaneWidth / 2}) {
            // The first dash is centred half a spacing in from one end and the last half a spacing
            // short of the other, so the rhythm carries on unbroken where two segments meet.
            m.block({0.22f, 0.03f, 3}, palette::white, 0)
                .at(x, 0, -kLength / 2 + kLength / kDashes / 2)
                .repeated(kDashes, {.at = {0, 0, kLength / kDashes}});
        }
    });
}

/// One stretch of track with what stands beside it. Its origin is its middle, just under the road.
Object& addSegment(Object& parent, const Track& track, int number) {
    constexpr float kRoadTop = 0.15f;
    Object& segment = parent.addChild("Segment");
    Object& still = kit::scenery(segment);
    kit::floor(still, {.at = {0, kRoadTop, 0},
                       .size = {2 * kTrackHalfWidth, kLength},
                       .colour = track.road,
                       .second = track.second,
                       .cell = 3,
                       .thickness = 0.4f});
    kit::place(still, "Lanes", laneMarks(), {.at = {0, kRoadTop, 0}});

    // Seeds run 3, 10, 17 and so on, which gives each segment its own mix. Draws are taken in
    // sequence: one more or one fewer changes what is picked after it in that segment.
    RandomStream random(number * 7 + 3);
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * (kTrackHalfWidth + 0.35f);
        // Starts at the road's edge, 5.6 from the middle, and is 9 wide: its centre is at 10.1 and
        // it ends at 14.6.
        kit::floor(still, {.at = {side * (kTrackHalfWidth + kVergeWidth / 2), 0.04f, 0},
                           .size = {kVergeWidth, kLength},
                           .pattern = kit::Pattern::Plain,
                           .colour = track.verge});
        kit::fence(still, {edge, kRoadTop, -kLength / 2}, {edge, kRoadTop, kLength / 2}, {.style = track.fence});
        // Quarter marks leave half a segment between lamps, both within a segment and across a
        // join.
        for (const float z : {-kLength / 4, kLength / 4}) {
            kit::prop(still, props::lampPost, {.at = {side * (kTrackHalfWidth + 1.2f), 0, z}, .yaw = -90 * side});
        }
        for (int i = 0; i < 5; ++i) {
            const Roadside& thing = random.pick(track.roadside);
            // One thing to each fifth of the segment. The first falls between 0.02 and 0.18 of the
            // length and the second between 0.22 and 0.38, so the centres of neighbours stay at
            // least 0.04 of it apart. Across, they stand 8.6 to 18.6 from the middle, beyond the
            // lamp posts at 6.8.
            const Vec3 at(side * random.range(kTrackHalfWidth + 3, kTrackHalfWidth + kVergeWidth + 4), 0,
                          (i + random.range(0.1f, 0.9f)) * kLength / 5 - kLength / 2);
            kit::prop(still, thing.kind,
                      {.at = at, .yaw = random.range(0, 360), .scale = thing.scale, .colour = thing.colour});
        }
    }
    return segment;
}

Object& addBuilding(Object& parent, const Track& track) {
    Object& building = parent.addChild("Building", {.at = {0, 0, -30}});
    kit::prop(building, track.building, {.at = {16, 0, 0}, .yaw = -60, .scale = 1.3f, .colour = track.buildingColour});
    kit::arch(building, {-kTrackHalfWidth - 0.8f, 0, 4}, {kTrackHalfWidth + 0.8f, 0, 4}, 5, track.buildingColour);
    // The first view looks past the big top over open grass: trees, flowers and balloons fill it.
    Object& grounds = kit::scenery(building, "Grounds");
    RandomStream random(11);
    // The x and z of the building placed above, from which the scatter below keeps its distance;
    // move one and the other must follow. The same holds for the wheel.
    const Vec2 bigTop(16, 0);
    // A wheel beyond the big top, where the first view looks over open grass.
    kit::prop(building, props::bigWheel,
              {.at = {26, 0, 30}, .yaw = 120, .scale = 1.2f, .colour = track.buildingColour});
    const Vec2 wheel(26, 30);
    // A row of stalls on the near side of the road, which the first view looks down on.
    for (int i = 0; i < 5; ++i) {
        // Booths and stands alternate, at z -6, 5, 16, 27 and 38, turned to face the road.
        const kit::Prop& stall = i % 2 == 0 ? props::booth : props::stand;
        kit::prop(grounds, stall,
                  {.at = {-kTrackHalfWidth - kVergeWidth - 3, 0, -6 + 11.0f * static_cast<float>(i)},
                   .yaw = 90,
                   .scale = 1.8f,
                   .colour = random.pick(track.roadside).colour});
    }
    for (int i = 0; i < 60; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const Roadside& thing = random.pick(track.roadside);
        // On alternate sides, from 16.6 outwards, which is 2 past the end of the verge.
        const Vec3 at(side * random.range(kTrackHalfWidth + kVergeWidth + 2, 70), 0, random.range(-70, 55));
        // A thing too near the wheel or the big top is dropped, not drawn again, so fewer than 60
        // may stand.
        if (glm::distance(Vec2(at.x, at.z), wheel) < 9) continue;
        if (glm::distance(Vec2(at.x, at.z), bigTop) < 12) continue;
        kit::prop(grounds, thing.kind,
                  {.at = at, .yaw = random.range(0, 360), .scale = thing.scale * 2.4f, .colour = thing.colour});
    }
    return building;
}

void addSurroundings(Object& root, const Track& track) {
    Environment& air = kit::sky(root, {.mood = track.mood, .at = kPlayMiddle, .reach = kReach, .yaw = 180});
    // The manager turns fog off as well, but the menu backdrop is built without a manager.
    air.fog.enabled = false;
    kit::countryside(root, track.land, kReach).setPosition(kPlayMiddle);
}

void buildTrack(Object& root, const Track& track) {
    root.name = "Track";
    auto& level = root.add<TrackScroller>();
    level.trackSpeed = track.speed;
    level.environmentColours = kit::atmosphere(track.mood).sky.horizon;
    addSurroundings(root, track);
    // The segments are left at the root's own origin here; nothing in this function spaces them
    // out along the track.
    for (int i = 0; i < kSegments; ++i) level.paths.emplace_back(addSegment(root, track, i));
    level.building = addBuilding(root, track);
}

}  // namespace

std::vector<Template> environments() {
    std::vector<Template> all;
    // The template may hold a reference because kTracks lasts as long as the program; a copy local
    // to this function would be gone by the time it is called.
    for (const Track& track : kTracks) all.emplace_back([&track](Object& root) { buildTrack(root, track); });
    return all;
}

float windUpOf(int environment) {
    // Clamps to the table, so -1 gives the first wind-up, 0.95, and 5 gives the last, 0.75.
    return kTracks[std::clamp(environment, 0, static_cast<int>(std::size(kTracks)) - 1)].windUp;
}

void buildTrackBackdrop(Object& parent) {
    const Track& track = kTracks[0];
    addSurroundings(parent, track);
    // One segment lies a length behind and one at the origin. Both sink by 0.15, the height of the
    // road's top within a segment, so that figures placed at y 0 stand on the road.
    for (int i = 0; i < 2; ++i) addSegment(parent, track, i).setPosition({0, -0.15f, kLength * (i - 1)});
    // Replaces the z of -30 that addBuilding sets, putting the building further back.
    addBuilding(parent, track).setPosition({0, 0, -45});
}

}  // namespace funfair::run_away
