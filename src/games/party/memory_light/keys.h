#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that memory light stores. A win lengthens the sequence, and once it is at its longest adds a stage.
namespace funfair::memory_light {

/// How many colours each stage shows.
inline constexpr StoredInt lampCountKey{"mllight_count", 3};
/// How many stages a level has.
inline constexpr StoredInt stageCountKey{"mlstage_memory_light", 2};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{lampCountKey.key, stageCountKey.key};

}  // namespace funfair::memory_light
