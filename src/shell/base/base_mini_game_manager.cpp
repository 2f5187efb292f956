#include "shell/base/base_mini_game_manager.h"

#include "shell/base/lose_ctr.h"
#include "shell/base/win_ctr.h"
#include "shell/util/vaz_iz_utility.h"

namespace funfair {

void BaseMiniGameManager::onEnable() {
    if (UIWin) UIWin->object().setActive(false);
    if (UILose) UILose->object().setActive(false);
}

void BaseMiniGameManager::onGameWinWithPopup() {
    if (UIWin) UIWin->object().setActive(true);
}

void BaseMiniGameManager::onGameLoseWithPopup() {
    if (UILose) UILose->object().setActive(true);
}

void BaseMiniGameManager::Delay(float time, std::function<void()> callBack) {
    VazIzUtility::Invoke(*this, std::move(callBack), time);
}

}  // namespace funfair
