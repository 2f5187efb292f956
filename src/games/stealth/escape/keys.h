#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

namespace funfair::escape {

/// The stored settings that the escape owns.
struct Keys {
    /// The level to play next, from 1. Beyond the last map a map is drawn at random.
    static constexpr StoredInt level{"escape_level", 1};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::level.key};

}  // namespace funfair::escape
