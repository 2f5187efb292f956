#pragma once

#include "foundation/settings/player_prefs_util.h"

// Every setting that memory light stores. A win lengthens the sequence, and once it is at its longest adds a stage.
namespace funfair::ML {

/// How many colours each stage shows.
inline constexpr StoredInt mllightCount{"mllight_count", 3};
/// How many stages a level has.
inline constexpr StoredInt mlstageMemoryLight{"mlstage_memory_light", 2};

}  // namespace funfair::ML
