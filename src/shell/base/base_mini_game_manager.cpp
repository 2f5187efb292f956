#include "shell/base/base_mini_game_manager.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "shell/base/lose_ctr.h"
#include "shell/base/win_ctr.h"
#include "shell/util/vaz_iz_utility.h"

namespace funfair {

void BaseMiniGameManager::onEnable() {
    if (UIWin) UIWin->object().setActive(false);
    if (UILose) UILose->object().setActive(false);
}

void BaseMiniGameManager::SetAdmix() {
    for (const Ref<Object>& marker : m_ListAdmix) {
        const auto board = AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, "BaseMiniGameManager", marker->position());
        if (!board) continue;
        board->object().setRotation(marker->rotation());
        board->object().setLocalScale(marker->localScale());
    }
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
