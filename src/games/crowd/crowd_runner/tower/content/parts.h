#pragma once

#include <vector>

#include "games/crowd/crowd_runner/tower/treasure_adventure.h"
#include "kit/places/places.h"

namespace funfair::crowd_runner::tower {

/// The layers of the rooms, which a drop looks for, and of the hero, which a press looks for.
inline constexpr const char* kRoomLayer = "TowerRoom";
inline constexpr const char* kHeroLayer = "TowerHero";

/// What a room holds, in meeting order.
struct Thing {
    enum Kind { Guardian, Add, Mul, Sub, Divide, Key, Chest };
    Kind kind;
    int value = 0;
    /// Met straight after the thing before it, without another drop.
    bool chained = false;
    /// A key's locked room: the tower, counted from the first enemy one, and the room from the bottom.
    int tower = -1, room = -1;
};
struct RoomPlan {
    std::vector<Thing> things;
};
/// From the bottom up.
using TowerPlan = std::vector<RoomPlan>;
struct LevelPlan {
    int health;
    /// From the left.
    std::vector<TowerPlan> towers;
};

// levels.cpp
/// The authored levels, easiest first. The last is never played.
std::vector<LevelPlan> levelPlans();

// board.cpp
/// A level's towers, rooms and what they hold.
void buildLevel(Object& root, const LevelPlan& plan);
/// The plain room that the hero's side gains, and the hero's own tower.
void buildRoom(Object& root);
void buildHeroTower(Object& root);

// cast.cpp
/// The hero's models, one for each of its levels.
std::vector<Template> heroModels();
/// A guardian, ready to be given its number.
void addGuardian(Object& room, int number);
/// The hero, with its number above it.
Hero& addHero(Object& parent);

// themes.cpp
/// The sceneries, each with its own sky.
std::vector<Template> themes();

// screens.cpp
TowerUiManager& addTowerScreens(Object& parent);

}  // namespace funfair::crowd_runner::tower

namespace funfair::crowd_runner {
class MainMenu;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::tower {
/// The whole mode, hidden until the menu's tower button opens it.
TreasureAdventure& addTowerMode(Object& root);
}  // namespace funfair::crowd_runner::tower
