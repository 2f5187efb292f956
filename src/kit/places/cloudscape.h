#pragma once

#include "kit/places/sky.h"

namespace funfair::kit {

/// A whole place in mid-air, for a game that brings its own platforms: clouds, floating islands and balloons around
/// and below the play, with the sky and the light. Nothing of it is solid, and nothing comes within `reach`.
Object& cloudscape(Object& parent, const SkyOptions& options = {});

}  // namespace funfair::kit
