#pragma once

#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/level_manager.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/ui_manager.h"

namespace funfair::VanTorTab {

/// The height of the player's eyes, at which every point of a run lies.
inline constexpr float kEyeHeight = 1.7f;

/// What shots strike the floor on, and what enemies stand on.
inline constexpr const char* kGroundLayer = "Ground";
inline constexpr const char* kEnemyLayer = "Enemy";
/// Loose pieces of a broken toy, which shots pass through.
inline constexpr const char* kDebrisLayer = "Debris";

// enemies.cpp
/// The four kinds, in the order that the level counter unlocks them.
std::vector<EnemyPrefab> enemyPrefabs();
/// A figure of each kind, posed, for the menu card.
void addCoverEnemies(Object& parent);

// levels.cpp
std::vector<Template> levels();

// player.cpp
VT_Player& addPlayer(Object& root);

// screens.cpp
VantorTabUIManager& addScreens(VantorTabGameManager& game);

}  // namespace funfair::VanTorTab
