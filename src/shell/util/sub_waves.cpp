#include "shell/util/sub_waves.h"

namespace funfair {
namespace {

/// The pause between one sub-wave's last death and the next sub-wave, in seconds.
constexpr float kBreakLeast = 0.1f;
constexpr float kBreakMost = 0.2f;

}  // namespace

void SubWaves::activeCurrentWave(float delay) {
    waveEnemyCount = wavesCount[waveIndex];
    // Its enemies can all die within one gap: the sub-wave before then stops spawning.
    spawning_ = run(spawn(waveIndex, delay));
}

Routine SubWaves::spawn(int subWave, float delay) {
    if (delay > 0) {
        co_await seconds(delay);
    } else {
        co_await nextFrame();
    }
    int point = Random::below(0, std::ssize(spawnPoint));
    for (int i = 0; i < wavesCount[subWave]; ++i) {
        if (!bringOn(currentIndex, *spawnPoint[point])) co_return;
        point = (point + 1) % std::ssize(spawnPoint);
        ++currentIndex;
        co_await seconds(kSpawnGap);
    }
}

void SubWaves::onEnemyDie() {
    if (--waveEnemyCount > 0) return;
    ++waveIndex;
    if (waveIndex < std::ssize(wavesCount)) return activeCurrentWave(Random::range(kBreakLeast, kBreakMost));
    spawning_.stop();
    cleared();
}

}  // namespace funfair
