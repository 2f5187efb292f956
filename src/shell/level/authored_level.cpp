/*
 * Turns a level number into an index from 0: of five authored levels, level 3 gives 2.
 */
#include "shell/level/authored_level.h"

#include <algorithm>

#include "prelude/prelude.h"

namespace funfair {

int authoredLevelIndex(int level, int count, int replayFrom) {
    if (level <= count) return std::max(level - 1, 0);
    return Random::below(replayFrom, count);
}

}  // namespace funfair
