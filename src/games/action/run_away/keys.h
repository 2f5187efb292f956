#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

namespace funfair::run_away {

/// The stored settings that run away owns.
struct Keys {
    /// The environment to play, from 0. A win moves on to the next, and after the last back to the first.
    static constexpr StoredInt environmentNumber{"id_envi_ra", 0};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::environmentNumber.key};

/// The stored environment, or the first if what is stored is not one of the `count`.
int currentMap(int count);

}  // namespace funfair::run_away
