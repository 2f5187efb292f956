#include "games/action/shooting_battle/keys.h"

#include <algorithm>

namespace funfair::SB {

int storedLevel() {
    constexpr int kMostLevel = 1'000'000;
    return std::clamp(Keys::Level.get(), 1, kMostLevel);
}

}  // namespace funfair::SB
