#include "games/action/imposter/keys.h"

#include <algorithm>

namespace funfair::IG {

int otherAmount() {
    return std::clamp(Keys::OtherCount.get(), 1, kMostWanderers);
}

}  // namespace funfair::IG
