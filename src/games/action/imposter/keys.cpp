/*
 * Keeps the stored crowd playable: 0 gives 1, 40 gives 22.
 */
#include "games/action/imposter/keys.h"

#include <algorithm>

namespace funfair::imposter {

int wanderersInLevel() {
    return std::clamp(Keys::wandererCount.get(), 1, kMostWanderers);
}

}  // namespace funfair::imposter
