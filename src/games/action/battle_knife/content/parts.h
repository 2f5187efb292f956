#pragma once

#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {

// fighters.cpp
BKPlayer& addPlayer(Object& root);
/// A bot, ready to be placed and initialised.
void buildBot(Object& root);
/// A figure of the cast in the pose of a throw, for the menu card.
void addThrower(Object& parent, int model, const Pose& pose);

// arenas.cpp
/// The maps, by level.
std::vector<Template> arenas();
/// The first map's place alone, for the menu card.
void buildArenaBackdrop(Object& parent);

// screens.cpp
void addScreens(BattleKnife& game);

}  // namespace funfair::BK
