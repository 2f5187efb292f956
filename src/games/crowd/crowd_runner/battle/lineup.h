#pragma once

#include "games/crowd/crowd_runner/data_manager.h"

namespace funfair::crowd_runner::battle {

/// The enemy of a battle past the authored ones: about as many grades as the player's saved army holds, a little more,
/// split between ranged and melee by a random share, with the player's best fighters mirrored first. `pattern` (0 to 2)
/// chooses the slots.
ChessManager generateLineUp(const ChessManager& army, int pattern);

/// The stored line-up while there is one, else a new one, stored, with the next pattern counted.
ChessManager loadOrGenerateLineUp(const ChessManager& army);

}  // namespace funfair::crowd_runner::battle
