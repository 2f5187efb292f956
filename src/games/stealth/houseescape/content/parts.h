#pragma once

#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/ui_manager.h"
#include "games/stealth/houseescape/way.h"
#include "kit/figures/figure.h"

namespace funfair::houseescape {

/// What the interaction ray meets. Door leaves are left out of the stalker's walking surface; the exit's is not.
inline constexpr const char* kDoorLayer = "Door";
inline constexpr const char* kExitLayer = "Exit";
inline constexpr const char* kItemLayer = "Item";
inline constexpr const char* kPlayerLayer = "Player";
/// The stalker's body, which the player walks into and stops at; the eye's ray and sight pass it by.
inline constexpr const char* kStalkerLayer = "Stalker";
/// What is in the hand, which the eye's own hand camera draws over the world.
inline constexpr const char* kHandLayer = "Hand";
/// The eye, above the feet.
inline constexpr float kEyeHeight = 1.55f;
/// The stalker, and its fur: flame orange, of a hue that no room, sofa or bed of the house has, where in violet it
/// stood hidden against violet walls and sofas; and in the red family of every warning of it.
inline constexpr kit::Boss kStalkerKind = kit::Boss::Patches;
inline constexpr Colour kStalkerFur = Colour::hex(0xff6a2a);
/// How much of its colours it shows whatever the light: lit only by the night in the rooms, its orange read as a dull
/// brown, not as the orange of the face that the guide box and the lose card show. Still shaded, and no brighter than
/// its own colours, so that it is not taken for a lamp.
inline constexpr float kStalkerGlow = 0.7f;
/// Between a wardrobe's doors and the eye of the one hidden behind them.
inline constexpr float kPeekGap = 0.25f;

// house.cpp
/// Builds the house and fills in the game's level, waypoints and key; gives the stalker's waypoints.
House& addHouse(Object& root, GameManager& game, std::vector<Ref<Waypoint>>& patrolPoints);
/// The house alone, without rules, for the menu card.
void buildHouseBackdrop(Object& root);

// screens.cpp
UIManager& addScreens(GameManager& game, PlayerManager& player, WayTrail& trail);

}  // namespace funfair::houseescape
