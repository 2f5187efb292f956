#pragma once

#include "engine/render/environment.h"
#include "prelude/prelude.h"

namespace funfair::kit {

enum class Mood {
    Day,
    Sunset,
    /// Spooky, but bright enough to play by.
    Night,
    Indoors,
};

/// The sun, the ambient light, the sky and the fog of a mood, for a camera that looks along +z.
Atmosphere atmosphere(Mood mood);

struct SkyOptions {
    Mood mood = Mood::Day;
    /// The middle of the play, and how far it reaches from there. The haze and the clouds begin beyond that.
    Vec3 at{0};
    float reach = 15;
    /// The way that the camera mostly looks. The sun shines from behind its shoulder.
    float yaw = 0;
};

/// Lights the level for as long as it lasts. Out of doors it also hangs drifting clouds all round, with a low sun or
/// the moon and stars as the mood asks.
Environment& sky(Object& parent, const SkyOptions& options = {});

}  // namespace funfair::kit
