#pragma once

#include "foundation/settings/shared_settings.h"
#include "foundation/util/saturating.h"

namespace funfair {

/// How many interstitials, and how many rewarded advertisements, have ever been shown.
inline constexpr StoredInt kFullShows{"count_full_4_point"};
inline constexpr StoredInt kGiftShows{"count_gift_4_point"};

/// Returns the new count.
inline int countOneMore(const StoredInt& count) {
    count.set(saturatingAdd(count.get(), 1));
    return count.get();
}

}  // namespace funfair
