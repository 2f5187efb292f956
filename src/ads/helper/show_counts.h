#pragma once

#include <limits>

#include "foundation/settings/player_prefs_util.h"

namespace funfair {

/// How many interstitials, and how many rewarded advertisements, have ever been shown.
inline constexpr StoredInt kFullShows{"count_full_4_point"};
inline constexpr StoredInt kGiftShows{"count_gift_4_point"};

/// Returns the new count.
inline int countOneMore(const StoredInt& count) {
    count.set(std::min(count.get(), std::numeric_limits<int>::max() - 1) + 1);
    return count.get();
}

}  // namespace funfair
