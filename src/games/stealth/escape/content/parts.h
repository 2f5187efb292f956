#pragma once

#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/lift.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "games/stealth/escape/traps.h"
#include "games/stealth/escape/ui_controller.h"

namespace funfair::escape {

/// What blocks the guards' sight and their view cones.
inline constexpr const char* kWallLayer = "EscapeWall";
/// The side of a cell of the maps.
inline constexpr float kCell = 2;
inline constexpr float kWallHeight = 3;
/// How far from the player's feet a trap can touch the figure: half its head's width, from ear to ear. A trap's floor
/// mark reaches this far beyond what the trap's deadly part sweeps, so that feet outside the mark are safe.
inline constexpr float kFigureReach = 0.62f;
/// How far the legs stand out from the feet: what stays below the head reaches the figure no further off than this.
inline constexpr float kLegReach = 0.45f;
/// How far from the feet the spinning bar, which passes at the height of the head's underside, can touch the figure.
inline constexpr float kSpinnerFigureReach = 0.5f;

/// How a guard watches.
struct Watch {
    float viewAngle = 35;
    float maxDistance = 10;
    float aimSeconds = 1.2f;
    float speed = 1.5f;
};

// cast.cpp
PlayerController& addPlayer(Object& root);
/// A guard with its view cone and gauge; a Chase guard when it has waypoints.
Guard& addGuard(Object& parent, Vec3 at, float yaw, const Watch& watch, std::vector<Vec3> waypoints);
/// The models a guard may put on: five with blasters, then those with mallets.
std::vector<Template> guardModels(int melee);
/// Opens towards -z.
Lift& addElevator(Object& parent, Vec3 at);

// traps.cpp: each makes a trap and gives back its root
Object& addSlider(Object& parent, Vec3 at, float range, float seconds, bool fromLeft);
Object& addSpinner(Object& parent, Vec3 at, float degreesPerSecond);
Object& addSpikes(Object& parent, Vec3 at, float delay);
Object& addPendulum(Object& parent, Vec3 at, float seconds, float delay);
/// Punches along -x from a wall on its right, or +x from one on its left.
Object& addBoxer(Object& parent, Vec3 at, bool fromRight, float delay);
Object& addBearTrap(Object& parent, Vec3 at);
/// Two jaws, sprung by an animator, that clap shut on the player.
Object& addSpringTrap(Object& parent, Vec3 at);
Object& addSaw(Object& parent, Vec3 at, std::vector<Vec3> points, float speed);
/// A spiked ball that rolls along z at `speed` from the start, until a wall stops it `run` units on.
Object& addSpikeBall(Object& parent, Vec3 at, float speed, float run);

// maps.cpp
std::vector<Map> maps();
void buildCoverPlace(Object& parent);

// screens.cpp
void addScreens(MapController& game, UIController& ui);

}  // namespace funfair::escape
