#pragma once

#include <array>
#include <string_view>

namespace funfair::paper_flip {

/// The duel keeps nothing: it is one authored level, played afresh each time.
inline constexpr std::array<std::string_view, 0> kStoredKeys{};

}  // namespace funfair::paper_flip
