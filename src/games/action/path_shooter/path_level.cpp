/*
 * Leads the player through a level's waves, with waveIndex as the state its steps share. begin
 * starts a wave, nextWave moves the index on, and moveOn waits briefly before it either sends the
 * player to the next wave or reports the win. The run gets begin as its callback, which closes the
 * circle.
 */
#include "games/action/path_shooter/path_level.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"

namespace funfair::path_shooter {
namespace {

constexpr float kBillboardScale = 2;
constexpr float kBillboardReach = 5000;

}  // namespace

void PathLevel::initialize(LevelLoader& levelManager) {
    // Each wave gets this level and the loader before begin can activate it.
    for (const auto& wave : waves) wave->initialize(*this, levelManager);
    placeBillboards(levelManager.game->player->camera);
}

void PathLevel::placeBillboards(Ref<Camera> camera) {
    for (const auto& point : billboardPoints) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "VantorTabLevelObject", point->position(),
                                                 false, Vec3(0), camera->object(), kLookAlways);
        if (board) board->object().setLocalScale(kBillboardScale);
    }
    AdCanvasHelper::onChangeCamera(camera);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void PathLevel::begin() {
    // Clearing waits until the player has finished the run, so the old wave is still there on the
    // way. The first wave has none before it, hence the test.
    if (waveIndex > 0) waves[waveIndex - 1]->clear();
    waves[waveIndex]->activeCurrentWave(0);
}

void PathLevel::nextWave() {
    ++waveIndex;
    run(moveOn());
}

Routine PathLevel::moveOn() {
    // Counts frame time instead of frames, so the wait is about 0.3 seconds at any frame rate.
    for (float left = kNextWaveSeconds; left > 0; left -= Time::delta()) co_await nextFrame();
    // With three waves, indices 1 and 2 lead to another run and index 3 to the win.
    if (waveIndex < std::ssize(waves)) {
        PathShooterGame::instance->player->runAlong(waves[waveIndex]->path, {this, &PathLevel::begin});
    } else {
        PathShooterGame::instance->onWin();
    }
}

}  // namespace funfair::path_shooter
