#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "prelude/prelude.h"

namespace funfair {

/// A list of clips that are asked for by name.
struct ClipList {
    std::vector<AudioClipPtr> clips;

    /// The first of exactly this name, or null.
    AudioClipPtr find(std::string_view clipName) const;
    /// The same, with a warning if there is none.
    AudioClipPtr getClip(std::string_view clipName) const;
};

}  // namespace funfair
