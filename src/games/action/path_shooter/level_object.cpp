/*
 * Runs one level as a chain of waves. ActiveLevel starts the wave at indexWave; NextWave raises
 * that index and, after a short wait, sends the player along the next wave's path with ActiveLevel
 * as the callback for the end of the run. When no wave is left, the game manager is told of the
 * win.
 */
#include "games/action/path_shooter/level_object.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/level_manager.h"
#include "games/action/path_shooter/player.h"

namespace funfair::VanTorTab {
namespace {

constexpr float kBillboardScale = 2;
constexpr float kBillboardReach = 5000;

}  // namespace

void VantorTabLevelObject::initialize(VantorTabLevelManager& levelManager) {
    for (const auto& wave : waves) wave->initialize(*this, levelManager);
    placeBillboards(levelManager.gameManager->player->cameraPL);
}

void VantorTabLevelObject::placeBillboards(Ref<Camera> camera) {
    for (const auto& point : posAdCanvas) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "VantorTabLevelObject", point->position(),
                                                 false, Vec3(0), camera->object(), kLookAlways);
        // The scale is set only on a board that genAd returned, since it may return none.
        if (board) board->object().setLocalScale(kBillboardScale);
    }
    AdCanvasHelper::onChangeCamera(camera);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void VantorTabLevelObject::ActiveLevel() {
    // The wave before is cleared only when the next one starts, so it stays during the run between
    // them. At indexWave 2, wave 1 is cleared; at 0 there is nothing to clear.
    if (indexWave > 0) waves[indexWave - 1]->clear();
    waves[indexWave]->activeCurrentWave(0);
}

void VantorTabLevelObject::NextWave() {
    // Raised before the wait, so currentWave() already gives the coming wave. After the last wave
    // the index equals the number of waves, and currentWave() must not be called.
    ++indexWave;
    run(moveOn());
}

Routine VantorTabLevelObject::moveOn() {
    for (float left = kNextWaveSeconds; left > 0; left -= Time::delta()) co_await nextFrame();
    if (indexWave < std::ssize(waves)) {
        VantorTabGameManager::instance->player->MovePath(waves[indexWave]->path,
                                                         {this, &VantorTabLevelObject::ActiveLevel});
    } else {
        VantorTabGameManager::instance->OnWin();
    }
}

}  // namespace funfair::VanTorTab
