#pragma once

#include "games/party/memory_cards/game_manager.h"

namespace funfair::memory_cards {

/// Where the player's toy stands, before the board, where the start and loss views look.
inline const Vec3 kPlayerAt(0, 0, -5.2f);
/// The toy is a big host beside the board.
inline constexpr float kPlayerScale = 2;

// cards.cpp
/// The four faces, ids 0 to 3.
void addCardFaces(GameManager& game);
/// A card for a picture, face up or down.
void addCardForShow(Object& parent, int id, Vec3 at, bool isOpen);

// room.cpp
/// The playroom around the board, dressed for the level: 0 for three rows, up to 2 for five.
void addRoom(Object& root, int level);
void addPlayer(GameManager& game, Object& root);

// screens.cpp
void addScreens(GameManager& game, Object& root);

}  // namespace funfair::memory_cards
