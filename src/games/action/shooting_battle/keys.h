#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

namespace funfair::shooting_battle {

/// The stored settings that the shooting battle owns.
struct Keys {
    /// The level to play, from 1. A win raises it by one.
    static constexpr StoredInt level{"sb_level", 1};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::level.key};

/// The stored level, brought within 1 and a million whatever is stored.
int storedLevel();

}  // namespace funfair::shooting_battle
