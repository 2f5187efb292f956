#pragma once

#include <array>
#include <string_view>

namespace funfair::bank_robbery {

/// The bank robbery keeps nothing between levels: every level is played the same way.
inline constexpr std::array<std::string_view, 0> kStoredKeys{};

}  // namespace funfair::bank_robbery
