#pragma once

#include "games/party/hand_game/hand_dial.h"
#include "games/party/hand_game/hand_game_controller.h"
#include "games/party/hand_game/hand_game_screens.h"
#include "games/party/hand_game/table_camera.h"

namespace funfair::hand_game {

/// The hands in the order of `Hand`, as the dials and the panels show them.
inline constexpr std::array<std::string_view, 3> kHandEmoji{"✌️", "✊", "✋"};

// stage.cpp
/// The place of a level (0 to 6), the table, the two characters and their dials, and the camera with its markers.
void addStage(Object& root, HandGameController& game, int level);
/// Both dials' pointers, for the sides to turn: the player's, then the bot's.
std::array<Ref<Object>, 2> dialPointers(Object& root);

// screens.cpp
void addScreens(Object& root, HandGameController& game);

}  // namespace funfair::hand_game
