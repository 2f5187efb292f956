#pragma once

#include <array>

#include "games/action/portal_defence/game_manager.h"

namespace funfair::portal_defence {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{PortalGameManager::kLevel.stored.key};

}  // namespace funfair::portal_defence
