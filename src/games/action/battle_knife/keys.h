#pragma once

#include <array>
#include <string_view>

namespace funfair::battle_knife {

/// Where the booster keeps the piece that the wheel gave.
inline constexpr std::string_view kBoosterKey = "my_skill_bk";

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{kBoosterKey};

}  // namespace funfair::battle_knife
