#pragma once

#include <array>

#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/level_controller.h"

namespace funfair::prophide {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{GameManager::storedLevel.key, GameManager::storedMap.key,
                                        GameManager::newGame.key, GameManager::decoysVisited.key,
                                        LevelController::levelBoss.key};

}  // namespace funfair::prophide
