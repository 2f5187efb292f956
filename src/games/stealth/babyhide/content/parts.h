#pragma once

#include "engine/render/camera.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"

namespace funfair::babyhide {

/// The side of a cell of the maps.
inline constexpr float kCell = 2;
/// How many looks a runner has.
inline constexpr int kRunnerLookCount = 8;
/// The baby's eye, above its feet.
inline constexpr float kEyeHeight = 0.95f;

/// How bold a map's runners are.
struct Nerve {
    /// Nearer than this, one that faces the baby freezes.
    float scare = 3;
    /// Nearer than this, it gives up a wander point that lies towards the baby.
    float view = 8;
};

// cast.cpp
PlayerManager& addBaby(Object& root);
/// A runner in each of its looks, one of which it shows.
Runner& addRunner(Object& parent, Vec3 at, float yaw, const Nerve& nerve);
/// Each look's face, in the order of the runners' looks, for the counter, the tutorial and the marks.
std::vector<Sprite> runnerFaces();
/// The looks of the runners, for the menu card.
void addRunnerFigures(Object& parent, Vec3 at, float yaw, int look);

// maps.cpp
std::vector<Template> maps();
/// The first map's place without rules, for the menu card.
void buildCoverPlace(Object& parent);

// screens.cpp
/// The interface, over the view of `eye`.
Screens& addScreens(Object& root, Ref<Camera> eye);

}  // namespace funfair::babyhide
