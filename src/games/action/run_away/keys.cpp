/*
 * Guards the index into the environments: with 3 of them, a stored 3 gives 0.
 */
#include "games/action/run_away/keys.h"

namespace funfair::run_away {

int currentMap(int count) {
    const int map = Keys::environmentNumber.get();
    return map >= 0 && map < count ? map : 0;
}

}  // namespace funfair::run_away
