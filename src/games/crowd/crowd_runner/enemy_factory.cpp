/*
 * Spawns chasers behind the crowd, wave by wave, and keeps the list of those alive. prepareLevel()
 * loads the waves and turn markers; after that each frame in Backward mode counts down to the next
 * round and then notes any turn the crowd has passed. The angle summed from those turns decides on
 * which side of the crowd and with what heading new chasers appear. spawnLast() ends the waves and
 * tops up the numbers for the closing fight.
 */
#include "games/crowd/crowd_runner/enemy_factory.h"

#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/enemy_chaser.h"
#include "games/crowd/crowd_runner/game_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kBehind = 40;
constexpr float kBehindAfterTurn = 35;
constexpr float kBehindLast = 40;
constexpr float kScatter = 3;
constexpr float kLastFightShare = 1.5f;

}  // namespace

void EnemyFactory::prepareLevel(const std::vector<Ref<TriggerChangeDirection>>& triggers,
                                const std::vector<Wave>& waves, int count) {
    isStart = false;
    currentIndexWave = 0;
    angle = 0;
    for (const auto& chaser : chasers) {
        // despawn() leaves the list alone, which keeps this loop valid; onEnemyDie() would erase
        // from it while it is being walked.
        if (chaser) despawn(*chaser);
    }
    chasers.clear();
    waves_ = waves;
    switchWave();
    triggerChanges = triggers;
    countEnemyLast = count;
    isStart = true;
}

void EnemyFactory::switchWave() {
    // Past the last wave both values fall to nothing, which stops spawn() and keeps passTurns()
    // from reading beyond the waves.
    hasWave = currentIndexWave < static_cast<int>(waves_.size());
    waveCount = hasWave ? waves_[currentIndexWave].spawnCount : 0;
}

void EnemyFactory::onFrame() {
    if (GameManager::gameState != GameState::InGame || GameManager::gameMode != GameMode::Backward) return;
    if (waveCount > 0) spawn();
    passTurns();
}

void EnemyFactory::passTurns() {
    const Object& crowd = crowdController->object();
    for (auto marker = triggerChanges.begin(); marker != triggerChanges.end(); ++marker) {
        // A marker counts as passed once it lies on the side that crowd.forward() points to, the
        // reverse of the test in EnemyChaser::handleRotate().
        if (!*marker || glm::dot((*marker)->object().position() - crowd.position(), crowd.forward()) < 0) continue;
        angle += (*marker)->direction == 1 ? 90 : -90;
        triggerChanges.erase(marker);
        // The countdown starts afresh, so that the next round comes a full interval after the
        // turn.
        if (hasWave) spawnTimer = waves_[currentIndexWave].spawnTime;
        return;
    }
}

void EnemyFactory::spawn() {
    spawnTimer -= Time::delta();
    if (spawnTimer > 0) return;
    const Wave& wave = waves_[currentIndexWave];
    // Each round sends every group in full: a spawnCount of 3 with groups of 2 and 1 makes 9
    // chasers.
    for (const EnemyInWave& group : wave.waveInfos) {
        // Grades count from 1 and are held to the kinds that exist: with three kinds, level 5
        // takes index 2.
        const int grade = std::clamp(group.enemyLevel, 1, static_cast<int>(factoryConfig.enemyContainer.size()));
        for (int i = 0; i < group.num; ++i) spawnOne(factoryConfig.enemyContainer[grade - 1], kBehindAfterTurn);
    }
    --waveCount;
    // The first round of a following wave also waits this interval, that of the wave just ended.
    spawnTimer = wave.spawnTime;
    if (waveCount <= 0) {
        ++currentIndexWave;
        switchWave();
    }
}

void EnemyFactory::spawnOne(const PoolKind& kind, float behindAfterTurn) {
    const Vec3 crowd = crowdController->object().position();
    // The scatter runs along the road, so that chasers of one round do not start at the same
    // distance.
    const float scatter = Random::range(-kScatter, kScatter);
    float yaw = 180;
    Vec3 at(0, 0, crowd.z + kBehind + Random::range(-kScatter, kScatter));
    bool straight = false;
    if (angle == 90) {
        yaw = 90;
        at = {crowd.x - behindAfterTurn + scatter, 0, crowd.z};
        straight = true;
    } else if (angle == -90) {
        yaw = -90;
        at = {crowd.x + kBehind + scatter, 0, crowd.z};
        straight = true;
    } else if (angle == -180) {
        yaw = 0;
        at = {crowd.x, 0, crowd.z - kBehind + scatter};
        straight = true;
    }
    Object& copy = pools->take(kind, {}, {.position = at, .rotation = maths::euler(0, yaw, 0)});
    EnemyChaser& chaser = *copy.get<EnemyChaser>();
    chaser.initialize(*this, *crowdController, straight);
    chasers.emplace_back(chaser);
}

bool EnemyFactory::spawnLast() {
    hasWave = false;
    waveCount = 0;
    // References that have gone dead must not count as living chasers in the sum below.
    std::erase_if(chasers, [](const Ref<EnemyChaser>& chaser) { return !chaser; });
    // Chasers still alive are part of the total. With countEnemyLast 10 and 4 alive, 15 - 4 = 11
    // are added; with 20 alive the result is -5, none are added and the answer is false, although
    // chasers remain.
    const int count = static_cast<int>(countEnemyLast * kLastFightShare - static_cast<float>(chasers.size()));
    if (factoryConfig.enemyContainer.empty()) return false;
    for (int i = 0; i < count; ++i) spawnOne(factoryConfig.enemyContainer.front(), kBehindLast);
    return count > 0;
}

void EnemyFactory::onEnemyDie(EnemyChaser& chaser) {
    std::erase(chasers, Ref(chaser));
}

void EnemyFactory::despawn(EnemyChaser& chaser, float delay) {
    pools->giveBack(chaser.object(), delay);
}

}  // namespace funfair::crowd_runner
