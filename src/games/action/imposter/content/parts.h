#pragma once

#include "games/action/imposter/imposter.h"

namespace funfair::imposter {

inline constexpr const char* kGroundLayer = "Ground";
/// Half the side of the square arena, whose middle is the origin.
inline constexpr float kArenaHalf = 21.5f;
/// Where the player starts: near the near fence, with the crowd before it and in sight of the camera.
inline constexpr Vec3 kPlayerStart{0, 0, -15};

// arena.cpp
/// The places: only the second is played.
std::vector<Template> maps();
/// Every spawn point, in the order in which they fill, and the billboards' anchors, under `parent`.
std::vector<Ref<Object>> addSpawnPoints(Object& parent);
std::vector<Ref<Object>> addBillboardAnchors(Object& parent);
/// The played place alone, for the menu card.
void buildArenaBackdrop(Object& parent);

// cast.cpp
PlayerMonster& addPlayer(Object& parent);
void buildWanderer(Object& root);
/// A monster of the crowd, posed for the menu card.
void addPoser(Object& parent, int look, const Pose& pose, bool isPlayer);

// screens.cpp
void addScreens(ImposterGame& game);

}  // namespace funfair::imposter
