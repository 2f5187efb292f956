#pragma once

#include "games/action/battle_knife/battle_knife.h"
#include "games/action/battle_knife/reach_marks.h"

namespace funfair::battle_knife {

// fighters.cpp
Player& addPlayer(Object& root);
/// A bot, ready to be placed and initialised.
void buildBot(Object& root);
/// A figure of the cast in the pose of a throw, for the menu card.
void addThrower(Object& parent, int model, const Pose& pose);

// reach.cpp
/// The marks for a bot that sees `range` ahead within `halfAngle` degrees either side, under `parent`.
ReachMarks& addSightMarks(Object& parent, Fighter& bot, float range, float halfAngle);
/// The ring for the player, who throws at anyone within `range`.
ReachMarks& addThrowRing(Object& parent, Fighter& player, float range);

// arenas.cpp
/// The maps, by level.
std::vector<Template> arenas();
/// The first map's place alone, for the menu card.
void buildArenaBackdrop(Object& parent);

// screens.cpp
void addScreens(BattleKnife& game);

}  // namespace funfair::battle_knife
