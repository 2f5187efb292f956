#pragma once

#include "prelude/prelude.h"

namespace funfair::perfect_match {

/// How a level is laid out and how long it gives.
struct LevelConfig {
    /// The first this many tiles of the grid are in play.
    int tiles;
    /// Where the tile group stands.
    Vec3 groupAt;
    /// How many different pictures are dealt.
    int pictures;
    /// Seconds to find the target once it is shown.
    float chooseSeconds;
};

/// Seconds from the start of a turn to the reveal.
inline constexpr float kTurnSeconds = 1.5f;

/// The guided first level.
LevelConfig tutorialConfig();
/// Any other level; the pictures are no more than the pool holds.
LevelConfig levelConfig(int level, int poolSize);

}  // namespace funfair::perfect_match
