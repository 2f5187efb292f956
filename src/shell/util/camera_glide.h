#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Moves a camera in a straight line to `to`, turning it meanwhile from where it looked to look at `lookAt`. `rate` is
/// the share of the way covered in a second, so 0.75 takes 1.33 s. Without `lookAt` it only moves, and warns that it
/// has nothing to turn to. Several minigames' cameras make their moves so.
Routine glideCamera(Ref<Object> camera, Vec3 to, Ref<Object> lookAt, float rate);

}  // namespace funfair
