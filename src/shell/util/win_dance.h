#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair {

/// The show of a won level that several minigames put on before they report it: the player's figure dances, the
/// fireworks go off 1.5 s later, and 1.5 s after that the routine ends, so the game then reports the win.
Routine danceWithFireworks(Ref<Animator> animator);

}  // namespace funfair
