#pragma once

namespace funfair {

/// Which of a game's `count` authored levels its level `level` (from 1) plays: its own while there is one, and after
/// the last a random one from `replayFrom` on, so that a player who has seen them all keeps meeting the later, harder
/// ones. A level below 1 plays the first. `count` must be above `replayFrom`.
int authoredLevelIndex(int level, int count, int replayFrom = 0);

}  // namespace funfair
