#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "games/action/shooting_battle/content/parts.h"
#include "kit/places/places.h"

namespace funfair::shooting_battle {
namespace {

using kit::Land;
using kit::Mood;

constexpr int kWallPieces = 36;
constexpr float kWallHeight = 3;
/// The fairground's floor around the round arena.
constexpr float kGroundSize = 2 * kArenaRadius + 10;

struct Arena {
    Land land;
    Mood mood;
    kit::Pattern pattern;
    Colour floor, second;
    kit::FenceStyle fence;
    /// Where the cannons stand, in degrees about the middle. Two across from each other fire along one line, so the
    /// fewer lines there are, the wider the safe ground between them.
    std::vector<float> slots;
    int seed;
};

std::vector<float> evenly(int count, float first = 0) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) angles.push_back(first + 360.0f * i / count);
    return angles;
}

/// Twelve slots of which none stands across from another: twelve lines of fire.
std::vector<float> staggered() {
    std::vector<float> angles;
    for (int i = 0; i < 12; ++i) angles.push_back(30.0f * i + (i >= 6 ? 15.0f : 0.0f));
    return angles;
}

const Arena kArenas[] = {
    {Land::Meadow, Mood::Day, kit::Pattern::Rings, palette::sand, Colour::hex(0xf0c989), kit::FenceStyle::Pickets,
     evenly(8, 22.5f), 1},
    {Land::Autumn, Mood::Sunset, kit::Pattern::Rays, Colour::hex(0xf6d7ae), Colour::hex(0xe9b27a),
     kit::FenceStyle::Rails, evenly(10, 9), 2},
    {Land::Snow, Mood::Day, kit::Pattern::Rings, Colour::hex(0xdfe8ff), Colour::hex(0xc2cff0), kit::FenceStyle::Bumper,
     staggered(), 3},
};

Vec3 around(float degrees, float radius) {
    return maths::yawDirection(degrees) * radius;
}

/// A round fence, with a collider behind each stretch of it: only the player needs it, since the bots turn back.
void addWalls(Object& level, const Arena& arena) {
    Object& still = kit::scenery(level, "Fence");
    Object& walls = level.addChild("Walls");
    walls.setLayer(kGroundLayer);
    const float piece = 2 * kArenaRadius * std::sin(glm::radians(180.0f / kWallPieces)) + 0.4f;
    for (int i = 0; i < kWallPieces; ++i) {
        const float from = 360.0f * i / kWallPieces;
        const float to = 360.0f * (i + 1) / kWallPieces;
        kit::fence(still, around(from, kArenaRadius), around(to, kArenaRadius), {.style = arena.fence});
        const float middle = (from + to) / 2;
        Object& wall = walls.addChild("Wall", {.at = around(middle, kArenaRadius + 0.5f), .turn = {0, middle, 0}});
        wall.add<BoxCollider>({.size = {piece, kWallHeight, 1}, .centre = {0, kWallHeight / 2, 0}});
    }
}

void addPlace(Object& level, const Arena& arena) {
    Object& place = kit::fairground(level, {.size = Vec2(kGroundSize),
                                            .mood = arena.mood,
                                            .land = arena.land,
                                            .pattern = kit::Pattern::Plain,
                                            .colour = arena.second,
                                            .fence = std::nullopt,
                                            .solid = true,
                                            .layer = kGroundLayer,
                                            .allRound = true,
                                            .seed = arena.seed});
    place.getInChildren<Environment>()->sun.shadowDistance = 45;
    Object& still = kit::scenery(level, "Floor");
    kit::floor(still, {.at = {0, 0.02f, 0},
                       .size = Vec2(2 * kArenaRadius),
                       .pattern = arena.pattern,
                       .colour = arena.floor,
                       .second = arena.second,
                       .cell = 4,
                       .round = true});
    // The aim point of every cannon, where the player starts and where every line of fire crosses.
    kit::rug(still, {0, 0.04f, 0}, Vec2(4), palette::sun);
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        kit::prop(still, kit::props::flagPole, {.at = around(angle, kArenaRadius + 2.5f), .yaw = angle});
    }
    addWalls(level, arena);
}

Ref<Object> addBackground(Object& parent, const Arena& arena, LinesOfFire& lines) {
    Object& level = parent.addChild("Background");
    level.addChild("AimPoint");
    Object& slots = level.addChild("Slots");
    for (const float angle : arena.slots) {
        Object& slot = slots.addChild("Slot", {.at = around(angle, kSlotRadius), .turn = {0, angle + 180, 0}});
        Object& line = kit::place(slot, "Line", aimStripe(), {.at = {0, 0.05f, 0}});
        line.setActive(false);
        lines.lines.emplace_back(line);
    }
    addPlace(level, arena);
    level.setActive(false);
    return level;
}

}  // namespace

std::vector<Ref<Object>> addBackgrounds(Object& parent, LinesOfFire& lines) {
    std::vector<Ref<Object>> all;
    for (const Arena& arena : kArenas) all.emplace_back(addBackground(parent, arena, lines));
    return all;
}

void buildArenaBackdrop(Object& parent) {
    addPlace(parent.addChild("Background"), kArenas[0]);
}

}  // namespace funfair::shooting_battle
