/*
 * Counts a wave down twice, by enemies still to make and by enemies still alive: onFrame makes
 * batches from the first count, and each death reported to onEnemyDeath lowers the second until
 * nextWave loads both again.
 */
#include "games/brawler/spawner.h"

#include "games/brawler/character.h"
#include "games/brawler/game_manager.h"

namespace funfair::brawler {

void Spawner::nextWave() {
    ++currentWaveNumber;
    Log::debug("Wave: {}", currentWaveNumber);
    // Wave numbers start at 1, so wave 1 is waves[0]; past the last wave nothing more is loaded.
    if (currentWaveNumber > std::ssize(waves)) return;
    currentWave = waves[currentWaveNumber - 1];
    enemiesRemainingToSpawn = currentWave.enemyCount;
    enemiesRemainingAlive = currentWave.enemyCount;
}

void Spawner::onFrame() {
    // The count can pass below zero, as a batch is not cut short: 5 left with 2 points goes 3, 1,
    // -1.
    if (enemiesRemainingToSpawn <= 0 || Time::sinceStart() <= nextSpawnTime || !enemyKnife) return;
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game || game->isOver()) return;
    for (const Ref<Object>& point : listPosSpawnEnemy) {
        if (!point) continue;
        --enemiesRemainingToSpawn;
        nextSpawnTime = Time::sinceStart() + currentWave.timeBetweenSpawns;
        // Below the game's root, so that it leaves with the level.
        Object& made = instantiate(enemyKnife, game->object(), {.position = point->position(), .rotation = Quat()});
        if (const Ref<HealthController> health = made.get<HealthController>()) {
            health->deadEvent.add(this, &Spawner::onEnemyDeath);
        }
    }
}

void Spawner::onEnemyDeath() {
    if (--enemiesRemainingAlive == 0) nextWave();
}

}  // namespace funfair::brawler
