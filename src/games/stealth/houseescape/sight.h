#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

class PlayerManager;

/// Whether a thing is within sight of the eye: on the screen, within reach, and with nothing in the way of its middle.
bool isInSight(Object& thing, Vec3 middle, float reach, const PlayerManager& player, const Camera& camera);

/// Well inside the picture, not at its edge: a sliver of a thing at a side, under that side's signs, is not yet what
/// to walk up to, and the way's sign still says to turn to it.
bool isPlainlyInView(Vec3 point, const Camera& camera);

}  // namespace funfair::houseescape
