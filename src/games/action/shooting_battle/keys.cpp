/*
 * Reads the stored level and clamps it, so a stored 0 gives 1.
 */
#include "games/action/shooting_battle/keys.h"

#include <algorithm>

namespace funfair::shooting_battle {

int storedLevel() {
    constexpr int kMostLevel = 1'000'000;
    return std::clamp(Keys::level.get(), 1, kMostLevel);
}

}  // namespace funfair::shooting_battle
