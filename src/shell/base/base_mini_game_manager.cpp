/*
 * Passes the callback on to VazIzUtility::Invoke, together with this component and the time.
 */
#include "shell/base/base_mini_game_manager.h"

#include "shell/util/vaz_iz_utility.h"

namespace funfair {

void BaseMiniGameManager::Delay(float time, std::function<void()> callBack) {
    VazIzUtility::Invoke(*this, std::move(callBack), time);
}

}  // namespace funfair
