#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that marbles stores.
namespace funfair::marbles {

/// 0 until the first win, then 1: from then on the target area moves at the start of every level.
inline constexpr StoredInt hasWonOnce{"CountDiffThrowMarblesGame", 0};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{hasWonOnce.key};

}  // namespace funfair::marbles
