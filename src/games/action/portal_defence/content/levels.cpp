#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "games/action/portal_defence/content/parts.h"
#include "kit/places/places.h"
#include "kit/places/spans.h"
#include "kit/places/wall.h"
#include "kit/widgets/hud.h"
#include "shell/util/clear_sight.h"

namespace funfair::portal_defence {
namespace {

using kit::Mood;
using kit::Pattern;
using kit::WallStyle;

/// The room is this wide; its walls take portals, as its floor does.
constexpr float kWidth = 8;
constexpr float kWallHeight = 8;
constexpr float kWallThickness = 0.6f;
/// Behind the player's first position, room for the camera; ahead of the last, room for the toys to come from.
constexpr float kBehind = 9;
constexpr float kAhead = 24;
/// A lid over it all, out of sight, so that no thrown toy leaves the room.
constexpr float kLidHeight = 10;
/// Enemies appear this high, and drop onto the floor.
constexpr float kSpawnHeight = 0.5f;
constexpr float kTargetHeight = 2.6f;
constexpr float kStringsEvery = 9;
constexpr float kStringsHeight = 7.6f;
constexpr float kPropsEvery = 4.5f;
/// A hair above the surface that it marks.
constexpr float kMarkGap = 0.04f;

struct WaveLayout {
    /// How far along the room the player stands.
    float z;
    std::vector<int> counts;
    /// Across the room, and how far ahead of the player.
    std::vector<Vec2> spawns;
};

struct LevelLayout {
    Mood mood;
    Pattern pattern;
    Colour floor;
    Colour paper;
    WallStyle style;
    std::vector<WaveLayout> waves;
    /// Level 1's first wave stands still on the floor until the lesson's two portals take it.
    bool lesson = false;
};

const std::vector<Vec2> kWide = {{-2.6f, 17}, {0.6f, 19}, {2.4f, 16}, {-0.8f, 18}};
const std::vector<Vec2> kNear = {{-2, 14}, {1.8f, 15}, {0, 16.5f}};
/// The first toys that walk come from the far end, with time to spare.
const std::vector<Vec2> kFar = {{-1.2f, 19}, {1.2f, 20}};
/// The lesson's pair stands here, inside the cube of a portal on the floor between them.
constexpr Vec2 kLessonFloor(0, 10);
constexpr float kLessonApart = 0.45f;
const Vec3 kLessonWall(kWidth / 2, kTargetHeight, 15);

// clang-format off
const LevelLayout kLevels[] = {
    {Mood::Indoors, Pattern::Planks, Colour::hex(0xf0c58e), Colour::hex(0x9fdcf2), WallStyle::Papered, {
        {0, {2}, {{-kLessonApart, kLessonFloor.y}, {kLessonApart, kLessonFloor.y}}},
        {16, {1, 1}, kFar},
    }, true},
    {Mood::Indoors, Pattern::Checks, Colour::hex(0xf6e3b4), Colour::hex(0xf5b8c8), WallStyle::Papered, {
        {0, {2}, kNear},
        {18, {2, 2}, kWide},
    }},
    {Mood::Sunset, Pattern::Tiles, Colour::hex(0xd8e8c8), Colour::hex(0xffd27a), WallStyle::Bricks, {
        {0, {2, 2}, kWide},
        {18, {3}, kNear},
        {36, {2, 3}, kWide},
    }},
    {Mood::Night, Pattern::Stripes, Colour::hex(0xb9b4e8), Colour::hex(0x5d6bc4), WallStyle::Papered, {
        {0, {3, 2}, kWide},
        {18, {3, 3}, kWide},
        {36, {2, 2, 3}, kNear},
    }},
    {Mood::Indoors, Pattern::Dots, Colour::hex(0xffe0c0), Colour::hex(0x9be3b4), WallStyle::Bricks, {
        {0, {3, 3}, kWide},
        {18, {4, 3}, kWide},
        {36, {3, 3, 3}, kNear},
    }},
    {Mood::Sunset, Pattern::Rays, Colour::hex(0xf2d0a0), Colour::hex(0xe88a6a), WallStyle::Hedge, {
        {0, {3, 4}, kWide},
        {18, {4, 4}, kWide},
        {36, {3, 4, 4}, kWide},
    }},
};
// clang-format on

/// The props along the walls, out of the toys' way: each level shuffles them by its number.
const kit::Prop* const kProps[] = {&kit::props::toyBox, &kit::props::blockTower,  &kit::props::ball,
                                   &kit::props::drum,   &kit::props::spinningTop, &kit::props::teddy};

Vec3 onFloor(float x, float z, float height = 0) {
    return {x, height, z};
}

/// Solid on the layer that takes portals.
void addWall(Object& room, Vec3 at, Vec3 size, const LevelLayout& layout) {
    kit::wall(room, {.at = at, .size = size, .style = layout.style, .colour = layout.paper, .layer = kWallLayer});
}

Bounds addRoom(Object& root, const LevelLayout& layout, int number) {
    const float from = layout.waves.front().z - kBehind;
    const float to = layout.waves.back().z + kAhead;
    const float length = to - from;
    const float middle = (from + to) / 2;
    root.add<Environment>(kit::atmosphere(layout.mood));
    kit::floor(root, {.at = {0, 0, middle},
                      .size = {kWidth + 2 * kWallThickness, length},
                      .pattern = layout.pattern,
                      .colour = layout.floor,
                      .solid = true,
                      .layer = kGroundLayer});
    Object& room = root.addChild("Room");
    const float side = kWidth / 2 + kWallThickness / 2;
    for (const float x : {-side, side}) addWall(room, {x, 0, middle}, {kWallThickness, kWallHeight, length}, layout);
    addWall(room, {0, 0, to + kWallThickness / 2}, {kWidth + 2 * kWallThickness, kWallHeight, kWallThickness}, layout);
    // Behind the camera and over the walls, unseen: only for what is thrown.
    Object& lid = room.addChild("Lid", {.at = {0, kLidHeight, middle}});
    lid.setLayer(kWallLayer);
    lid.add<BoxCollider>({.size = {kWidth + 4, 1, length + 4}});
    Object& back = room.addChild("Back", {.at = {0, kLidHeight / 2, from - kWallThickness / 2}});
    back.setLayer(kWallLayer);
    back.add<BoxCollider>({.size = {kWidth + 4, kLidHeight, kWallThickness}});
    Object& above = room.addChild("Above", {.at = {0, kWallHeight + kLidHeight / 2, middle}});
    for (const float x : {-side, side}) {
        above.addChild("Side", {.at = {x, 0, 0}}).add<BoxCollider>({.size = {kWallThickness, kLidHeight, length}});
    }

    // Strings of flags, or of bulbs by night, across the room high over the toys.
    Object& props = kit::scenery(root);
    for (float z = from + kStringsEvery; z < to; z += kStringsEvery) {
        const Vec3 left(-kWidth / 2, kStringsHeight, z), right(kWidth / 2, kStringsHeight, z);
        layout.mood == Mood::Night ? kit::fairyLights(props, left, right) : kit::bunting(props, left, right);
    }
    // Toys against the walls all along, where nothing walks; each level shuffles them by its number.
    int count = number;
    for (float z = from + kPropsEvery / 2; z < to - 1; z += kPropsEvery, ++count) {
        const float side = count % 2 ? 1.0f : -1.0f;
        const kit::Prop& prop = *kProps[count % std::size(kProps)];
        Object& toy = kit::prop(props, prop, {.at = {side * (kWidth / 2 - 0.6f), 0, z}, .yaw = -90 * side});
        // A portal put on the wall behind it, or against it, must still be seen: the camera sees through the toy.
        toy.add<SeeThrough>().hiding = SeeThrough::Hiding::WhenBetweenOrWithin;
    }
    return {{-kWidth / 2, 0, from}, {kWidth / 2, kWallHeight, to}};
}

/// A ring that pulses where a portal of the lesson must go, facing out of its surface.
Ref<Object> addTarget(Object& parent, Vec3 at, Vec3 normal, int index) {
    Object& target = parent.addChild(fmt::format("Target{}", index), {.at = at + normal * kMarkGap});
    target.setForward(normal);
    addPortalModel(target, index).setLocalScale(Vec3(0.7f));
    // A hand that taps the ring itself, where a newcomer looks, rather than the bottom of the screen; it shows through
    // the toys that stand on the ring.
    constexpr float kHandSize = 2.2f;
    constexpr Vec2 kHandPixels{200};
    auto& pointer = ui::worldCanvas(target, "Hand", {}, kHandPixels, kHandSize / kHandPixels.x);
    pointer.facesCamera = true;
    pointer.onTop = true;
    kit::hand(pointer, ui::centre({0, 0}, kHandPixels));
    target.setActive(false);
    return target;
}

void addLesson(PortalWaveEnemy& wave) {
    auto& tutorial = wave.object().add<Tutorial>();
    tutorial.targetPoint.push_back(addTarget(wave.object(), onFloor(kLessonFloor.x, kLessonFloor.y), axis::up, 0));
    tutorial.targetPoint.push_back(addTarget(wave.object(), kLessonWall, -axis::right, 1));
    wave.tutorial = tutorial;
}

void buildLevel(Object& root, const LevelLayout& layout, int number) {
    root.name = "LevelObject";
    auto& level = root.add<PortalLevelObject>();
    level.startPosition = root.addChild("StartPosition", {.at = onFloor(0, layout.waves.front().z)});

    for (int i = 0; i < std::ssize(layout.waves); ++i) {
        const WaveLayout& layoutWave = layout.waves[i];
        auto& wave = root.addChild(fmt::format("Wave{}", i + 1)).add<PortalWaveEnemy>();
        wave.wavesCount = layoutWave.counts;
        Object& points = wave.object().addChild("SpawnPoints");
        for (const Vec2& spawn : layoutWave.spawns) {
            // Facing the player, so that a toy that stands still looks at it.
            wave.spawnPoint.emplace_back(points.addChild(
                "Spawn", {.at = onFloor(spawn.x, layoutWave.z + spawn.y, kSpawnHeight), .turn = {0, 180, 0}}));
        }
        if (i > 0) {
            const float from = layout.waves[i - 1].z;
            Object& path = wave.object().addChild("Path");
            for (const float z : {(from + layoutWave.z) / 2, layoutWave.z}) {
                wave.path.emplace_back(path.addChild("Point", {.at = onFloor(0, z)}));
            }
        }
        if (layout.lesson && i == 0) addLesson(wave);
        level.waves.emplace_back(wave);
    }
    addRoom(root, layout, number);
}

}  // namespace

std::vector<Template> levels() {
    std::vector<Template> all;
    for (int i = 0; i < std::ssize(kLevels); ++i) {
        all.emplace_back([i](Object& root) { buildLevel(root, kLevels[i], i); });
    }
    return all;
}

}  // namespace funfair::portal_defence
