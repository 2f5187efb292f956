#pragma once

#include "engine/render/mesh.h"
#include "games/party/cut_candy/cut_candy_manager.h"

namespace funfair::cut_candy {

/// The counter's top, on which the boxes stand.
inline constexpr float kCounterTop = 1.2f;
/// The top of the sweet, where the trail is laid.
inline constexpr float kSweetTop = 1.34f;
/// How far above the sweet the moving needle's origin rides.
inline constexpr float kNeedleRide = 0.38f;

// candies.cpp
/// The four candies in their boxes, in a row down the counter, from the easiest.
void addCandies(CutCandyManager& game, Object& parent);
/// One candy alone, with its box open and the given share of its outline cut, for the menu's card.
void addCandyForShow(Object& parent, int kind, Vec3 at, float cut);

// stall.cpp
/// The fair around the sweet stall, and the stall.
void addStall(Object& root);
/// The player behind the counter, and the other contestants at their own stalls.
void addContestants(CutCandyManager& game, Object& root);
void addNeedles(CutCandyManager& game, Object& root);
void addTrail(CutCandyManager& game, Object& root);
/// One dot of the trail, lying flat once turned 90 degrees about x.
MeshPtr dotMesh();
/// The pin, with its point at the origin.
MeshPtr pinMesh();

// screens.cpp
void addScreens(CutCandyManager& game);

}  // namespace funfair::cut_candy
