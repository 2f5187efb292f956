#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that memory cards stores: the size of the grid, which each win makes larger.
namespace funfair::memory_cards {

inline constexpr StoredInt boardRows{"board_row", 3};
inline constexpr StoredInt boardColumns{"board_col", 4};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{boardRows.key, boardColumns.key};

}  // namespace funfair::memory_cards
