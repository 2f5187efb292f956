#pragma once

#include <array>

#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/saved_upgrades.h"

namespace funfair::path_shooter {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{PathShooterGame::kLevel.stored.key, SavedUpgrades::kSaveKey};

}  // namespace funfair::path_shooter
