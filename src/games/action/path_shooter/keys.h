#pragma once

#include <array>

#include "games/action/path_shooter/data_manager.h"
#include "games/action/path_shooter/game_manager.h"

namespace funfair::VanTorTab {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{VantorTabGameManager::kLevel.stored.key, DataManager::kSaveKey};

}  // namespace funfair::VanTorTab
