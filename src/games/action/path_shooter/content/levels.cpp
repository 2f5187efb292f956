#include "games/action/path_shooter/content/parts.h"
#include "games/action/path_shooter/path_mark.h"
#include "kit/places/places.h"

namespace funfair::path_shooter {
namespace {

using kit::Land;
using kit::Mood;

/// Billboards stand this far in from the floor's sides, and this share of the way along it.
constexpr float kBillboardInset = 3;
constexpr float kBillboardAhead = 0.7f;

/// Enemies appear over this arc, at three distances in turn.
constexpr int kSpawnPoints = 5;
constexpr float kNearest = 45;
constexpr float kSpawnStep = 7.5f;
/// The first toys of all come from farther.
constexpr float kFirstNearest = 70;
/// Those that fly, and those that drop in, appear this high; those that walk appear just above the floor.
constexpr float kAirHeight = 5.5f;
constexpr float kGroundHeight = 1;
/// How far the player backs off once an enemy is close.
constexpr float kRetreat = 9;
constexpr float kHopHeight = 1.6f;

struct WaveLayout {
    /// Where the player stands, on the floor.
    Vec2 at;
    /// The way the enemies come from, and how wide an arc.
    float facing;
    float spread;
    std::vector<int> counts;
    EnemyKind type = EnemyKind::All;
    /// Backs off along a shooting path.
    bool retreat = false;
    /// The run to it hops over something.
    bool hop = false;
    std::vector<Vec3> sizes = {};
    /// How far off the nearest of them appear.
    float nearest = kNearest;
};

/// Entries that make the first `count` toys of a wave as they look, but easier to stop.
std::vector<Vec3> softened(int count) {
    constexpr float kLessonToughness = 0.6f;
    std::vector<Vec3> sizes;
    for (int i = 0; i < count; ++i) sizes.emplace_back(static_cast<float>(i), 1, kLessonToughness);
    return sizes;
}

struct LevelLayout {
    Land land;
    Mood mood;
    std::vector<WaveLayout> waves;
};

constexpr EnemyKind All = EnemyKind::All, Air = EnemyKind::Air, Ground = EnemyKind::Ground;

// clang-format off
const LevelLayout kLevels[] = {
    // The first two levels are a lesson: a few soft toys at a time, nearly straight ahead, so that a newcomer learns
    // to aim before the toys come from the sides.
    {Land::Meadow, Mood::Day, {
        {{0, 0}, 0, 16, {2, 2}, All, false, false, softened(4), kFirstNearest},
        {{0, 24}, 5, 24, {2, 3}, All, false, false, softened(5)},
    }},
    {Land::Meadow, Mood::Day, {
        {{0, 0}, 0, 24, {2, 3}, All, false, false, softened(5)},
        {{-8, 22}, -10, 30, {3, 3}, Air, false, false, softened(6)},
        {{0, 44}, 5, 36, {3, 3}, All, false, false, softened(6)},
    }},
    {Land::Autumn, Mood::Sunset, {
        {{0, 0}, 0, 60, {4, 4}},
        {{10, 22}, 20, 60, {4, 4}, Ground, true},
        {{4, 46}, -10, 70, {4, 5}, All, false, false, {{2, 1.5f, 2}}},
    }},
    {Land::Autumn, Mood::Sunset, {
        {{0, 0}, 0, 60, {4, 5}},
        {{-10, 20}, -25, 60, {5, 4}, Air},
        {{-4, 42}, 0, 70, {5, 5}, All, true},
    }},
    {Land::Snow, Mood::Day, {
        {{0, 0}, 0, 60, {5, 5}},
        {{8, 20}, 15, 60, {4, 4, 4}, Ground, true},
        {{0, 42}, 0, 70, {5, 5}, All, false, true, {{4, 1.4f, 1.8f}}},
    }},
    {Land::Snow, Mood::Day, {
        {{0, 0}, 0, 60, {4, 4}},
        {{-8, 18}, -20, 60, {5, 4}, Air},
        {{0, 36}, 10, 60, {4, 5}, Ground, false, true},
        {{6, 56}, 0, 70, {6, 4}, All, true, false, {{3, 1.5f, 2}, {8, 1.5f, 2}}},
    }},
    {Land::Beach, Mood::Day, {
        {{0, 0}, 0, 60, {5, 5}},
        {{10, 22}, 20, 70, {5, 5, 3}, All, true},
        {{2, 46}, -5, 70, {6, 5}, All, false, true, {{5, 1.4f, 1.8f}}},
    }},
    {Land::Beach, Mood::Sunset, {
        {{0, 0}, 0, 60, {5, 4}},
        {{-8, 20}, -20, 60, {5, 5}, Air},
        {{2, 40}, 10, 60, {5, 5}, Ground, true},
        {{0, 60}, 0, 70, {6, 6}, All, false, true, {{2, 1.5f, 2}, {9, 1.5f, 2}}},
    }},
    {Land::Sweets, Mood::Night, {
        {{0, 0}, 0, 60, {5, 5}},
        {{8, 20}, 15, 60, {6, 5}, Ground, true},
        {{0, 40}, -10, 60, {5, 5}, Air},
        {{-4, 60}, 0, 70, {6, 6}, All, true, true, {{1, 1.6f, 2.2f}, {7, 1.6f, 2.2f}}},
    }},
    {Land::Sweets, Mood::Night, {
        {{0, 0}, 0, 60, {6, 5}},
        {{-10, 20}, -20, 60, {6, 6}, Air},
        {{0, 40}, 15, 60, {6, 6}, Ground, true},
        {{4, 60}, 0, 70, {7, 6}, All, true, true, {{0, 1.6f, 2.5f}, {6, 1.6f, 2.5f}, {12, 1.8f, 3}}},
    }},
};
// clang-format on

Vec3 onFloor(Vec2 at, float height = 0) {
    return {at.x, height, at.y};
}

Vec3 heading(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

std::vector<Ref<Object>> addPath(Object& parent, std::string name, std::initializer_list<Vec3> points, float yaw) {
    Object& path = parent.addChild(std::move(name));
    std::vector<Ref<Object>> all;
    for (const Vec3& point : points) all.emplace_back(path.addChild("Point", {.at = point, .turn = {0, yaw, 0}}));
    return all;
}

void addSpawnPoints(Wave& wave, const WaveLayout& layout) {
    const float height = layout.type == Ground ? kGroundHeight : kAirHeight;
    Object& points = wave.object().addChild("SpawnPoints");
    for (int i = 0; i < kSpawnPoints; ++i) {
        const float share = static_cast<float>(i) / (kSpawnPoints - 1) - 0.5f;
        const float reach = layout.nearest + kSpawnStep * static_cast<float>(i % 3);
        const Vec3 at = onFloor(layout.at, height) + heading(layout.facing + share * layout.spread) * reach;
        wave.spawnPoint.emplace_back(points.addChild("Spawn", {.at = at}));
    }
}

/// The run from the last position to this one, through a point halfway that sets the hands swinging.
void addRun(Wave& wave, const WaveLayout& from, const WaveLayout& to) {
    const Vec3 start = onFloor(from.at, kEyeHeight);
    const Vec3 end = onFloor(to.at, kEyeHeight);
    const Vec3 middle = (start + end) / 2.0f + axis::up * (to.hop ? kHopHeight : 0);
    wave.path = addPath(wave.object(), "Path", {middle, end}, to.facing);
    wave.path.front()->add<PathMark>().pathType = to.hop ? PathType::Air : PathType::Ground;
    if (to.hop) wave.path.back()->add<PathMark>().pathType = PathType::Ground;
}

void buildLevel(Object& root, const LevelLayout& layout) {
    root.name = "LevelObject";
    auto& level = root.add<PathLevel>();
    const WaveLayout& first = layout.waves.front();
    level.startPosition =
        root.addChild("StartPosition", {.at = onFloor(first.at, kEyeHeight), .turn = {0, first.facing, 0}});

    for (int i = 0; i < std::ssize(layout.waves); ++i) {
        const WaveLayout& wave = layout.waves[i];
        auto& enemies = root.addChild(fmt::format("Wave{}", i + 1)).add<Wave>();
        enemies.wavesCount = wave.counts;
        enemies.kind = wave.type;
        enemies.enemySizes = wave.sizes;
        addSpawnPoints(enemies, wave);
        if (i > 0) addRun(enemies, layout.waves[i - 1], wave);
        if (wave.retreat) {
            const Vec3 at = onFloor(wave.at, kEyeHeight);
            const Vec3 back = -heading(wave.facing);
            enemies.secondPath = addPath(enemies.object(), "ShootingPath",
                                         {at + back * (kRetreat / 2), at + back * kRetreat}, wave.facing);
        }
        level.waves.emplace_back(enemies);
    }

    std::vector<Stand> stands;
    for (const WaveLayout& wave : layout.waves) {
        stands.push_back({wave.at, wave.facing, wave.spread, wave.retreat ? kRetreat : 0});
    }
    std::vector<Vec2> spawns;
    for (const auto& wave : level.waves) {
        for (const auto& spawn : wave->spawnPoint) spawns.emplace_back(spawn->position().x, spawn->position().z);
    }
    const Bounds field = addRange(root, layout.land, layout.mood, stands, spawns);
    // By the side fences, well ahead, where they are seen without standing behind the toys.
    const float ahead = glm::mix(field.min.z, field.max.z, kBillboardAhead);
    for (const float x : {field.min.x + kBillboardInset, field.max.x - kBillboardInset}) {
        level.billboardPoints.emplace_back(root.addChild("Billboard", {.at = {x, 0, ahead}}));
    }
}

}  // namespace

std::vector<Template> levels() {
    std::vector<Template> all;
    for (const LevelLayout& layout : kLevels) all.emplace_back([&layout](Object& root) { buildLevel(root, layout); });
    return all;
}

}  // namespace funfair::path_shooter
