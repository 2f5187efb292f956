#pragma once

#include "engine/scene/routine.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

class JumpCollider;

/// Hops onto the jump's take-off point when below it, then over to its landing point in `seconds`.
Routine jumpOver(Ref<Object> body, Ref<JumpCollider> jump, float seconds);

}  // namespace funfair::prophide
