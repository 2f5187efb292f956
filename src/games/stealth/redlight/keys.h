#pragma once

#include <array>
#include <string_view>

#include "games/stealth/redlight/difficulty.h"

namespace funfair::redlight {

/// Where the booster keeps the piece that the wheel gave.
inline constexpr std::string_view kBoosterKey = "my_skill_hideseek";

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{kLevel.key, kBoosterKey};

}  // namespace funfair::redlight
