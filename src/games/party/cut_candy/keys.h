#pragma once

#include <array>

#include "games/party/cut_candy/cut_candy_manager.h"

namespace funfair::CutCandy {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{counWinDif.key};

}  // namespace funfair::CutCandy
