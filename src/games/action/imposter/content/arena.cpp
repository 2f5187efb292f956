#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "games/action/imposter/content/parts.h"
#include "games/action/imposter/keys.h"
#include "kit/places/places.h"

namespace funfair::imposter {
namespace {

namespace props = kit::props;

/// Spawn points lie on a grid this far apart: further than the longest reach, so that no one starts in another's.
constexpr float kSpacing = 8.5f;
/// And none is this near the player's start.
constexpr float kClearOfPlayer = 7.5f;
constexpr int kGrid = 5;
constexpr float kHalf = kArenaHalf;
constexpr float kWallHeight = 3;

struct Place {
    kit::Land land;
    kit::Mood mood;
    kit::Pattern pattern;
    Colour floor;
    kit::FenceStyle fence;
    int seed;
};

const Place kPlaces[] = {
    {kit::Land::Meadow, kit::Mood::Day, kit::Pattern::Tiles, palette::sand, kit::FenceStyle::Pickets, 4},
    {kit::Land::Autumn, kit::Mood::Night, kit::Pattern::Checks, Colour::hex(0xe3d3ad), kit::FenceStyle::Hedge, 7},
};

/// Walls that keep everyone in, and that a wanderer sees ahead of it and turns from.
void addWalls(Object& level) {
    Object& walls = level.addChild("Walls");
    walls.setLayer(kGroundLayer);
    for (const float side : {-1.0f, 1.0f}) {
        walls.add<BoxCollider>(
            {.size = {1, kWallHeight, 2 * kHalf + 2}, .centre = {side * (kHalf + 0.5f), kWallHeight / 2, 0}});
        walls.add<BoxCollider>(
            {.size = {2 * kHalf + 2, kWallHeight, 1}, .centre = {0, kWallHeight / 2, side * (kHalf + 0.5f)}});
    }
}

/// Pumpkins and lanterns in the corners, out of everyone's way.
void addCorners(Object& level, const Place& place) {
    Object& still = kit::scenery(level, "Corners");
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 corner(x * (kHalf - 1.2f), 0, z * (kHalf - 1.2f));
            kit::prop(still, props::pumpkin, {.at = corner, .yaw = 45 * x * z, .scale = 1.4f});
            kit::prop(still, props::lampPost, {.at = corner - Vec3(x * 2.2f, 0, 0), .yaw = x * 90});
        }
    }
    if (place.mood == kit::Mood::Night) {
        kit::fairyLights(still, {-kHalf, 2.6f, kHalf + 0.3f}, {kHalf, 2.6f, kHalf + 0.3f});
    }
}

void buildPlace(Object& root, const Place& place) {
    root.name = "Map";
    Object& backdrop = kit::fairground(root, {.size = Vec2(2 * kHalf),
                                              .mood = place.mood,
                                              .land = place.land,
                                              .pattern = place.pattern,
                                              .colour = place.floor,
                                              .fence = place.fence,
                                              .solid = true,
                                              .layer = kGroundLayer,
                                              .seed = place.seed});
    backdrop.getInChildren<Environment>()->sun.shadowDistance = 40;
    addWalls(root);
    addCorners(root, place);
}

}  // namespace

std::vector<Template> maps() {
    std::vector<Template> all;
    for (const Place& place : kPlaces) all.emplace_back([&place](Object& root) { buildPlace(root, place); });
    return all;
}

std::vector<Ref<Object>> addSpawnPoints(Object& parent) {
    Object& holder = parent.addChild("Spawns");
    std::vector<Vec3> grid;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            const Vec3 at(static_cast<float>(column - kGrid / 2) * kSpacing, 0,
                          static_cast<float>(row - kGrid / 2) * kSpacing);
            if (glm::distance(at, kPlayerStart) >= kClearOfPlayer) grid.push_back(at);
        }
    }
    // The crowd of any level spreads over the whole arena, and the first crowds keep well away from the player's
    // start: each point in turn is the one furthest from those taken before it, the player's start counted at half
    // its distance. The points beside the start fill last.
    const auto room = [&](Vec3 at, const std::vector<Vec3>& taken) {
        float nearest = glm::distance(at, kPlayerStart) / 2;
        for (const Vec3& other : taken) nearest = std::min(nearest, glm::distance(at, other));
        return nearest;
    };
    std::vector<Vec3> order;
    while (std::ssize(order) < kMostWanderers) {
        // Ties go to the first in the grid, so that the order is always the same.
        const auto best = std::ranges::max_element(grid, std::less{}, [&](Vec3 at) { return room(at, order); });
        order.push_back(*best);
        grid.erase(best);
    }

    std::vector<Ref<Object>> points;
    for (const Vec3& at : order) points.emplace_back(holder.addChild("Spawn", {.at = at}));
    return points;
}

std::vector<Ref<Object>> addBillboardAnchors(Object& parent) {
    Object& holder = parent.addChild("Billboards");
    constexpr float kOut = kHalf + 5;
    // Each faces away from the middle, so that its picture faces in.
    const Pose poses[] = {
        {.at = {-9, 0, kOut}},
        {.at = {9, 0, kOut}},
    };
    std::vector<Ref<Object>> anchors;
    for (const Pose& pose : poses) anchors.emplace_back(holder.addChild("Anchor", pose));
    return anchors;
}

void buildArenaBackdrop(Object& parent) {
    buildPlace(parent.addChild("Map"), kPlaces[1]);
}

}  // namespace funfair::imposter
