#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/layer.h"

// The layers and tags of the brawler. Pick-ups, clouds and zones lie on Layer::ignoreRays, which the aim never sees.
namespace funfair::brawler {

inline constexpr const char* kPlayerLayer = "BrawlerPlayer";
inline constexpr const char* kEnemyLayer = "BrawlerEnemy";
/// Shots fly apart from those who fired them.
inline constexpr const char* kPlayerShotLayer = "BrawlerPlayerShot";
inline constexpr const char* kEnemyShotLayer = "BrawlerEnemyShot";
/// Walls, which hide and stop.
inline constexpr const char* kWallLayer = "BrawlerWall";
/// Kept out of the walkable surface.
inline constexpr const char* kDoorLayer = "Door";

/// What the aim and the laser see: everything but shots and what lies on the ignore-ray layer.
inline QueryFilter aimFilter() {
    return QueryFilter(~LayerMask{Layer::ignoreRays(), kPlayerShotLayer, kEnemyShotLayer});
}

}  // namespace funfair::brawler
