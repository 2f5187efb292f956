#pragma once

#include "games/action/run_away/game_manager.h"
#include "kit/figures/figure.h"

namespace funfair::run_away {

/// Half the width of the track, which holds three lanes.
inline constexpr float kTrackHalfWidth = 5.6f;

// cast.cpp
Runner& addPlayer(Object& parent);
/// Runs in the lane at `x`, and winds a bite up over `windUp` seconds.
Pursuer& addImposter(Object& parent, int number, float windUp);
/// A pursuer's model alone.
kit::Figure& addPursuerFigure(Object& parent, int number, const Pose& pose = {});
/// The padded wall that ends a won level.
Object& addWall(Object& parent);

// tracks.cpp
/// The environments, in the order they are played.
std::vector<Template> environments();
/// How long the pursuers of each environment wind a bite up: the later, the quicker.
float windUpOf(int environment);
/// The first environment's place and one stretch of its track, standing still, for the menu card.
void buildTrackBackdrop(Object& parent);

// screens.cpp
void addScreens(GameManager& game);

}  // namespace funfair::run_away
