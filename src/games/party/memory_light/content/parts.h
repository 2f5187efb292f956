#pragma once

#include "games/party/memory_light/game_manager.h"

namespace funfair::memory_light {

/// Where the player's toy stands, between the camera and the lamps.
inline const Vec3 kPlayerAt(0, 0, -1.6f);

// stage.cpp
/// The fair around the game, dressed for the level that the stored settings give.
void addPlace(Object& root, int level);
/// The three lamps in their group, which the rules raise.
void addLamps(GameManager& game, Object& root);
/// Lamps for a picture, at rest on their stands, the middle one flaring.
void addLampsForShow(Object& root);
void addPlayer(GameManager& game, Object& root);
void addCamera(GameManager& game, Object& root);

// screens.cpp
void addScreens(GameManager& game, Object& root);

}  // namespace funfair::memory_light
