#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace funfair {

/// The sum, or the nearest int to it. For stored counts and balances, which may hold anything.
constexpr int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace funfair
