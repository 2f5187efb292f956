#pragma once

#include "prelude/prelude.h"

namespace funfair::app {

/// The scene that the splash loads, in which the menu and every game live.
void buildGameScene(Object& scene);

}  // namespace funfair::app
