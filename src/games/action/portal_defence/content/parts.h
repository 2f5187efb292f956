#pragma once

#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/screens.h"
#include "games/action/portal_defence/tutorial.h"

namespace funfair::portal_defence {

/// What enemies stand on, and what takes a portal besides.
inline constexpr const char* kGroundLayer = "Ground";
inline constexpr const char* kWallLayer = "Wall";
/// The enemies' walking capsules, and their limbs, which must not push each other.
inline constexpr const char* kEnemyLayer = "Enemy";
inline constexpr const char* kLimbLayer = "Limb";
/// Loose pieces of a broken toy.
inline constexpr const char* kDebrisLayer = "Debris";

// enemies.cpp
/// The two kinds, drawn at random for each enemy.
std::vector<Template> enemyPrefabs();
void addCoverEnemies(Object& parent);

// levels.cpp
std::vector<Template> levels();

// player.cpp
Player& addPlayer(PortalGameManager& game);
/// The ring of the first portal or the second, blue or orange.
Object& addPortalModel(Object& parent, int index);

// screens.cpp
Screens& addScreens(PortalGameManager& game);

}  // namespace funfair::portal_defence
