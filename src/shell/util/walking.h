#pragma once

#include "engine/physics/character_controller.h"
#include "prelude/prelude.h"

// Moving figures over the ground a frame at a time, as the shooters' players and enemies do.
namespace funfair {

/// One frame of a run to a point: moves `runner` at most `reach` towards `to`, turns it a `turnShare` of the way to
/// face along that step, and answers whether it stands on the point now.
bool runTowards(Object& runner, Vec3 to, float reach, float turnShare);

/// One frame of a walk straight at `target` over the ground, at `speed` units a second, turned to face it, whatever
/// the height between them. `grounded` also presses the walker onto the floor. It does nothing right over the target.
void chase(CharacterController& walker, Vec3 target, float speed, bool grounded = true);

/// Stands an object on the layer "Ground" below it, if there is some within `reach`.
void standOnGround(Object& object, float reach);

}  // namespace funfair
