#pragma once

#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {

/// Between the middles of two squares of the grid.
inline constexpr float kTileSpacing = 1.6f;
inline constexpr int kGridSide = 4;
/// The floor of the pit that the squares hang over: near enough that a fall lands in the balls before the level ends.
inline constexpr float kPitFloor = -3.4f;
/// The characters' capsules; the limbs of their ragdolls keep clear of them.
inline constexpr const char* kCharacterLayer = "Character";
inline constexpr const char* kRagdollLayer = "Ragdoll";

/// A square's top with the nth picture on it, and no rules.
Object& addTileArt(Object& parent, Vec3 at, int index);

/// Where the nth square of the grid stands within the tile group: the first nine are a 3x3 block at the near left.
Vec3 tileAt(int index);

// stage.cpp
/// The squares, the pictures, the lose zone and the pit, and the fair around them.
void addStage(PerfectMatchGame& game);
/// The board that holds up the picture to find, at the top of the camera's view.
void addTargetBoard(PerfectMatchGame& game, Object& camera);

// cast.cpp
/// The player, the bots, and the camera that follows the player.
void addCast(PerfectMatchGame& game);

// screens.cpp
void addScreens(PerfectMatchGame& game);

}  // namespace funfair::perfect_match
