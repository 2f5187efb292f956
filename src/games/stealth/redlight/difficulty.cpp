/*
 * Turns the stored level into a row of settings: level 2 gives kByLevel[1], and level 5 or a
 * negative one gives kHardest.
 */
#include "games/stealth/redlight/difficulty.h"

namespace funfair::redlight {

const Difficulty& difficulty() {
    static constexpr Difficulty kByLevel[] = {{45, 7, 5}, {42, 6.5f, 4.5f}, {40, 6, 4}, {37, 5.5f, 3.5f}};
    static constexpr Difficulty kHardest{35, 5, 3};

    if (kLevel.get() == 0) kLevel.set(1);
    const int level = kLevel.get();
    return level >= 1 && level <= std::ssize(kByLevel) ? kByLevel[level - 1] : kHardest;
}

}  // namespace funfair::redlight
