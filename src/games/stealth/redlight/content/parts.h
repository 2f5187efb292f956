#pragma once

#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"

namespace funfair::redlight {

/// Where the crowd lines up behind, and where the doll stands.
inline constexpr float kStartZ = -47;
inline constexpr float kDollZ = 13;

/// The warning while the doll turns, on the field's lamps and round the light's plate: as pure and full as the rules'
/// red and green, where the sun's yellow read as a dull gold on the shaded lanterns.
inline constexpr Colour kWarningAmber = Colour::hex(0xffc400);

/// How far beside the player's runner, from its middle, an obstacle level with it is marked as level, as far as the
/// line across its feet reaches: about a cell and a half, what one drag aside crosses in a moment.
inline constexpr float kLevelReach = 2.6f;

/// How far ahead of the player's runner its lane must show: what it runs at the fastest pace of any race in the half
/// second it takes to see a thing in the way and let go.
inline constexpr float kStopReach = 0.5f * 7;

/// How wide the player's runner is, from side to side, where it meets what stands in its way.
inline constexpr float kRunnerWidth = 0.7f;

/// Runners pass through each other.
inline constexpr const char* kRunnerLayer = "Runner";

// runners.cpp
Player& addPlayer(Object& root);
/// The pool, the catalogue and the starting places of the computer runners, and their names and flags.
void addCrowd(GameManager& game, LevelManager& level);

// field.cpp
Doll& addDoll(Object& parent, Vec3 at);
/// What is the same in every level: the doll, the lights, the guns, the lines and the billboards' places.
void addField(GameManager& game, LevelManager& level);

// levels.cpp
std::vector<Template> layouts();
/// Where a word over the field, on a canvas of the world that faces the camera, shows on the screen; none when it is
/// hidden or behind the camera.
std::optional<Rect> fieldWordShownAt(const Camera& camera, const Object& word);

// screens.cpp
void addScreens(GameManager& game);

// words_apart.cpp
/// Keeps the words over the field apart on the screen, the first said in its place: last in the tree, after every
/// word has been placed by its own rule.
void keepWordsApart(Object& root);

}  // namespace funfair::redlight
