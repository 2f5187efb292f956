#pragma once

#include "prelude/prelude.h"

namespace funfair::app {

/// The first scene: the SDK object, which shows the splash, loads the game scene and then outlives this one.
void buildBootScene(Object& scene);

}  // namespace funfair::app
