#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Adds the billboard service and the audio service, with two providers each. Both outlive the scene.
void addInGameAds(Object& scene);

}  // namespace funfair
