#pragma once

#include "prelude/prelude.h"

namespace funfair::bench {

/// A hundred figures that run about a fairground as bodies, under a HUD that changes every frame.
void buildCrowd(Object& root);

}  // namespace funfair::bench
