#pragma once

#include "games/party/glass_bridge/game_manager.h"

namespace funfair::glass_bridge {

/// The panels, the platforms and the start stand at this height, over the ground at 0.
inline constexpr float kDeckHeight = 1;
/// The rows stand this far either side of the middle.
inline constexpr float kRowOffset = 0.75f;
/// Jumpers stand on this layer, which does not meet itself: many land on one point.
inline constexpr const char* kJumperLayer = "Jumper";
inline constexpr const char* kShardLayer = "Shards";

// bridge.cpp
/// The fair around the bridge, the ground under it and the bridge itself, with its rows, platforms, drone and portals.
void addPlace(Object& root);
void addBridge(GameManager& game, Object& root);
/// A still bridge of a few pairs for a picture, some of its panels glowing green.
void addBridgeForShow(Object& root, int pairs);

// jumpers.cpp
/// The player at the front of the start, and the bots behind.
void addJumpers(GameManager& game, Object& root);
/// The signs over the pair that the next tap may jump to.
void addNextPairSign(GameManager& game, Object& root);
/// The camera that follows the player.
void addCamera(GameManager& game, Object& root);

// screens.cpp
void addScreens(GameManager& game, Object& root);

}  // namespace funfair::glass_bridge
