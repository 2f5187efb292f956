#pragma once

#include "games/party/bridge_runner/game_manager.h"

namespace funfair::bridge_runner {

/// The street lies this far below the rooftops, at height 0: as far as the lift rises.
inline constexpr float kStreet = -Lift::kRise;

// city.cpp
/// The sky, the skyline that the game lays piece after piece, and the street far below.
void addCity(GameManager& game, Object& root);
/// The start rooftop, the templates of the others, and the bridges.
void addRooftops(GameManager& game, Runner& runner, Object& root);
/// The lift from the street to the start rooftop.
void addLift(Runner& runner, Object& root);
/// The runner, with the camera riding along, the way in from the street, and the officer.
Runner& addRunner(GameManager& game, Object& root);
/// A few rooftops and a laid bridge, for the menu's card.
void addRooftopsForShow(Object& root);

// screens.cpp
void addScreens(GameManager& game, Object& root);

// names.cpp
/// The made-up players of the board.
std::vector<std::string> madeUpNames();
/// Names for a made-up player whose own the player has taken; in no other list.
std::vector<std::string> spareNames();

}  // namespace funfair::bridge_runner
