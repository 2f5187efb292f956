#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair {

/// The show of a won level that several minigames put on before they report it: the player's figure dances, the
/// fireworks go off 1.5 s later, and 1.5 s after that the routine ends, so the game then reports the win.
Routine danceWithFireworks(Ref<Animator> animator);

/// Sets the fireworks off over the level, and tells the shell of the win `delay` seconds later.
Routine fireworksThenWin(float delay);

/// The end of a won level in the games whose win is quick: the music stops, the crowd cheers on levels that
/// `GameHelper::showsOptionalContent` picks, the fireworks go off and the shell hears the win.
void cheerAndReportWin();

}  // namespace funfair
