#pragma once

#include "engine/render/mesh.h"
#include "games/action/shooting_battle/lines_of_fire.h"
#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {

/// The arena's floor reaches this far from the world's origin, where its fence stands.
inline constexpr float kArenaRadius = 40;
/// The cannons' slots stand this far out, just inside the fence.
inline constexpr float kSlotRadius = 38.5f;
/// Of the balls' flight: the fighters' chests.
inline constexpr float kChestHeight = 0.9f;
inline constexpr const char* kGroundLayer = "Ground";

// arenas.cpp
/// Each under `parent`, hidden: the aim point, then the cannon slots, then the place. Each slot's line of fire goes
/// to `lines`.
std::vector<Ref<Object>> addBackgrounds(Object& parent, LinesOfFire& lines);
/// The first arena's place alone, for the menu card.
void buildArenaBackdrop(Object& parent);

// fighters.cpp
/// A dashed stripe from a cannon across the whole arena, where its ball will fly.
MeshPtr aimStripe();
PlayerFighter& addPlayer(Object& parent);
BotFighter& addBot(Object& parent, int number, Vec3 at);
/// The cannon templates: the second is the one fired.
std::vector<Template> cannonTemplates();
/// A cannon and its ball as they stand, for the menu card.
Object& addCannonModel(Object& parent, const Pose& pose);
Object& addBallModel(Object& parent, Vec3 at);
/// A figure of the cast, for the menu card.
void addPoser(Object& parent, int number, const Pose& pose);

// screens.cpp
void addScreens(ShootingBattle& game);

}  // namespace funfair::shooting_battle
