#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

namespace funfair::houseescape {

/// The stored settings that the house escape owns.
struct Keys {
    /// The round to play, from 1. A win raises it; nothing lowers it.
    static constexpr StoredInt Level{"level_ax", 1};
    /// 1 once the controls have been shown.
    static constexpr StoredInt Tutorial{"ax_tutorial", 0};
    /// 0 plays the game's music, and anything else silences it.
    static constexpr StoredInt MusicOff{"audio_music_cf", 0};
    /// 0 plays the game's sounds, and anything else silences them.
    static constexpr StoredInt SoundOff{"audio_sound_cf", 0};
};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{Keys::Level.key, Keys::Tutorial.key, Keys::MusicOff.key, Keys::SoundOff.key};

}  // namespace funfair::houseescape
