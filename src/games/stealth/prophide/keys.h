#pragma once

#include <array>

#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/level_controller.h"

namespace funfair::HN {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{GameManager::levelHN.key, GameManager::levelMapHN.key, GameManager::newGame.key,
                                        GameManager::idTut.key, LevelController::levelBoss.key};

}  // namespace funfair::HN
