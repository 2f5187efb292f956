#pragma once

#include "prelude/prelude.h"

namespace funfair::brawler {

/// One wave of a spawner.
struct Wave {
    int enemyCount = 0;
    float timeBetweenSpawns = 1;
};

/// Sends waves of knife chasers from its spawn points: a batch puts one on every point, and the next wave comes when
/// all of the last have died. What it makes goes below the game's root, and does not hold back the win.
class Spawner : public Component {
public:
    Template enemyKnife;
    std::vector<Ref<Object>> listPosSpawnEnemy;
    std::vector<Wave> waves;
    Wave currentWave;
    int currentWaveNumber = 0;
    int enemiesRemainingToSpawn = 0;
    int enemiesRemainingAlive = 0;
    /// In game time.
    double nextSpawnTime = 0;

    void nextWave();
    void onEnemyDeath();

private:
    void onFirstFrame() override { nextWave(); }
    void onFrame() override;
};

}  // namespace funfair::brawler
