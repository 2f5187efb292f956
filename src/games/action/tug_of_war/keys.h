#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

namespace funfair::tug_of_war {

/// The stored settings of the tug of war.
struct TugKeys {
    /// The level, from 1: each win raises it, and it speeds up the power bar.
    static constexpr StoredLevel Level{{"tow_level", 1}};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{TugKeys::Level.stored.key};

}  // namespace funfair::tug_of_war
