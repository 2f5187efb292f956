#pragma once

#include <string>

#include "games/stealth/prophide/game_manager.h"

/// Where the game's objects are in the resource store.
namespace funfair::prophide::paths {

inline std::string map() {
    return GameManager::isTutorial() ? "Map/MapTuttorial" : fmt::format("Map/Map{}", GameManager::mapNumber());
}
/// The model of an item of the level's set.
inline std::string item(int id) {
    return GameManager::isTutorial() ? fmt::format("ItemMap/MapTuttorial/Item{}", id + 1)
                                     : fmt::format("ItemMap/Map{}/Item{}", GameManager::mapNumber(), id + 1);
}
inline std::string boss(int number) {
    return fmt::format("Character/Boss/Boss{}", number);
}
inline std::string enemy(int number) {
    return fmt::format("Character/Enemy/Enemy{}", number);
}
inline std::string player(int skin) {
    return fmt::format("Character/Player/Player{}", skin);
}

}  // namespace funfair::prophide::paths
