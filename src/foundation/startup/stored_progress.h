#pragma once

#include "foundation/settings/shared_settings.h"

/// What the start-up object remembers of earlier launches.
namespace funfair::stored {

/// This launch included.
inline constexpr StoredInt kLaunchCount{"mem_gl_count_play", 0};
inline constexpr StoredInt kSecondsPlayed{"mem_tot_tim_gpla", 0};
/// 1 from the start of a level to its end.
inline constexpr StoredInt kIsLevelOpen{"mem_status_play", 0};

}  // namespace funfair::stored
