#pragma once

#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "kit/places/fairground.h"

namespace funfair::path_shooter {

/// The height of the player's eyes, at which every point of a run lies.
inline constexpr float kEyeHeight = 1.7f;

/// What shots strike the floor on, and what enemies stand on.
inline constexpr const char* kGroundLayer = "Ground";
inline constexpr const char* kEnemyLayer = "Enemy";
/// Loose pieces of a broken toy, which shots pass through.
inline constexpr const char* kDebrisLayer = "Debris";

// enemies.cpp
/// The four kinds, in the order that the level counter unlocks them.
std::vector<EnemyTemplate> enemyTemplates();
/// A figure of each kind, posed, for the menu card.
void addCoverEnemies(Object& parent);

// levels.cpp
std::vector<Template> levels();

// range.cpp
/// A position of the player, the way that its toys come from, how wide an arc, and how far it backs off.
struct Stand {
    Vec2 at;
    float facing;
    float spread;
    float retreat;
};
/// The fair, fitted around the stands and the spawn points, with a boardwalk between the stands and furniture beside
/// it, kept out of the way that the toys come. Gives the floor's extent.
Bounds addRange(Object& root, kit::Land land, kit::Mood mood, std::span<const Stand> stands,
                std::span<const Vec2> spawns);

// player.cpp
Player& addPlayer(Object& root);

// screens.cpp
Hud& addScreens(PathShooterGame& game);

}  // namespace funfair::path_shooter
