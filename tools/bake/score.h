#pragma once

#include "bake/band.h"
#include "bake/source.h"

namespace bake {

struct Score {
    std::vector<Track> tracks;
    /// To the end of the last bar.
    double seconds = 0;
};

/// Turns the lines of a tune or a jingle into notes. docs/kit/sound.md describes the notation.
Score readScore(const Source& source);

}  // namespace bake
