#pragma once

#include <array>

#include "games/party/cut_candy/cut_candy_manager.h"

namespace funfair::cut_candy {

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{winsWithoutHelp.key};

}  // namespace funfair::cut_candy
