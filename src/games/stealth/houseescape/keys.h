#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

namespace funfair::houseescape {

/// The stored settings that the house escape owns.
struct Keys {
    /// The round to play, from 1. A win raises it; nothing lowers it.
    static constexpr StoredInt level{"level_ax", 1};
    /// 1 once the controls have been shown.
    static constexpr StoredInt tutorial{"ax_tutorial", 0};
    /// 0 plays the game's music, and anything else silences it.
    static constexpr StoredInt musicOff{"audio_music_cf", 0};
    /// 0 plays the game's sounds, and anything else silences them.
    static constexpr StoredInt soundOff{"audio_sound_cf", 0};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::level.key, Keys::tutorial.key, Keys::musicOff.key, Keys::soundOff.key};

}  // namespace funfair::houseescape
