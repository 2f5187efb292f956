#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "games/crowd/crowd_runner/level_controller.h"

namespace funfair::crowd_runner {

class CrowdController;
class EnemyChaser;

/// The names of the game's pools.
namespace pools {
inline constexpr const char* kCharacter = "Character";
inline constexpr const char* kFx = "FX";
inline constexpr const char* kProjectile = "Projectile";
}  // namespace pools

/// The chasers of each grade, from grade 1.
struct FactoryConfigSO {
    std::vector<PoolKind> enemyContainer;
};

/// Sends the chasers after the crowd in the waves of the level, from behind it, however the road has turned.
class EnemyFactory : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<EnemyFactory> instance;

    Ref<CrowdController> crowdController;
    Ref<Pools> pools;
    FactoryConfigSO factoryConfig;

    /// The road's turn so far, in degrees.
    float angle = 0;
    std::vector<Ref<EnemyChaser>> chasers;
    std::vector<Ref<TriggerChangeDirection>> triggerChanges;
    bool isStart = false;

    void prepareLevel(const std::vector<Ref<TriggerChangeDirection>>& triggers, const std::vector<Wave>& waves,
                      int count);
    void onEnemyDie(EnemyChaser& chaser);
    /// The chasers of the last fight. True if there are any.
    bool spawnLast();
    /// Back to the pool, at once or later.
    void despawn(EnemyChaser& chaser, float delay = 0);

private:
    void onFrame() override;
    void switchWave();
    void spawn();
    void spawnOne(const PoolKind& kind, float behind);
    void passTurns();

    std::vector<Wave> waves_;
    int currentIndexWave = 0;
    bool hasWave = false;
    int waveCount = 0;
    float spawnTimer = 0;
    int countEnemyLast = 0;
};

}  // namespace funfair::crowd_runner
