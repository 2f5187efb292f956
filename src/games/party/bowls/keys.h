#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that bowls stores.
namespace funfair::bowls {

/// The count of wins that gives the difficulty: 0 to 4, after which wins alternate it between 3 and 4.
inline constexpr StoredInt countDiffBowlsGame{"CountDiffBowlsGame", 0};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{countDiffBowlsGame.key};

}  // namespace funfair::bowls
