#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

namespace funfair::imposter {

/// The most wanderers that a level has: there are as many spawn points.
inline constexpr int kMostWanderers = 22;

/// The stored settings that the imposter game owns.
struct Keys {
    /// How many wanderers the next level has. A win adds three, up to the most.
    static constexpr StoredInt wandererCount{"other_count_haha", 8};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::wandererCount.key};

/// The stored crowd, brought within 1 and the most whatever is stored.
int wanderersInLevel();

}  // namespace funfair::imposter
