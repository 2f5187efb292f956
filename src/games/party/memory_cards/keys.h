#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that memory cards stores: the size of the grid, which each win makes larger.
namespace funfair::MC {

inline constexpr StoredInt boardRow{"board_row", 3};
inline constexpr StoredInt boardCol{"board_col", 4};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{boardRow.key, boardCol.key};

}  // namespace funfair::MC
