/*
 * Drives a runner that moves in bursts. UpDateMoving hands it a delay and a duration; the physics
 * step counts down the first, then spends the second running forwards, wandering a little and
 * swerving round what its feelers meet. Past the line it dances between moves instead of standing
 * idle. A dead runner lies for a few seconds before it returns to the pool.
 */
#include "games/stealth/redlight/ai_character.h"

#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "shell/data/data_manager.h"

namespace funfair::HideAndSeek {
namespace {

constexpr float kSecondsLyingDead = 3;
constexpr float kMostWander = 0.5f;
constexpr float kWanderChance = 0.8f;
constexpr float kFeelerSpread = 0.21f;

}  // namespace

void AICharacter::onEnable() {
    clearPlan();
    speedMove = difficulty().runnerSpeed;
    // Back from the pool: on its feet again.
    if (variant_) showVariant(*variant_);
}

void AICharacter::onFirstFrame() {
    // The pool makes runners in its own creation step, where the managers are there only by the order of the tree.
    flag->sprite = Random::pick(GameManager::instance->flags);
    nameText->text = Random::pick(GameManager::instance->allName);
    variant_ = LevelManager::instance->nextVariant(std::ssize(characters));
    showVariant(*variant_);
}

void AICharacter::UpDateMoving(float moveDuration, float delayMoveDuration, bool isDie) {
    movingDuration = moveDuration;
    delayMovingDuration = delayMoveDuration;
    if (!isDie) return;
    DelayKill = DataManager::isUseDoll() ? Random::range(0.65f, kLongestDelayKill) : Random::range(0.4f, 1);
    // This does not stop the runner: onPhysicsStep halts on isDeaded, a separate flag, so the plan
    // just given still runs.
    isDead = true;
}

void AICharacter::onPhysicsStep() {
    const LevelManager& level = *LevelManager::instance;
    if (isDeaded) return halt();
    if (!isPass && !LevelLife::instance->isPlaying() && level.isPlayerDead()) return standIdle();

    delayMovingDuration -= Time::delta();
    // With a delay of 0.5 and a duration of 2 it stands for half a second, then runs for two. A
    // lock leaves the duration unspent, so the rest of the move follows once the lock lifts.
    if (delayMovingDuration < 0 && movingDuration > 0 && !level.isLockAt) return OnMoving();
    isHitObstacle = false;
    isPass ? dance() : standIdle();
}

void AICharacter::OnMoving() {
    movingDuration -= Time::delta();
    targetDir.z = 1;
    // The divisor is drawn anew each step, so turns come irregularly, and none before step 15.
    // After a swerve there is no wandering until the runner next stops.
    if (++moveFrame % Random::inclusive(15, 24) == 0 && !isHitObstacle) wander();
    if (DirIsNotMoving(targetDir, Random::range(0, 2))) targetDir = CheckForwordObstacle(targetDir);
    runAlong(targetDir, speedMove);

    if (isPass || !isOverTheLine()) return;
    isPass = true;
    // Replaces whatever was left of the move, so that the runner carries on beyond the line before
    // it stops.
    movingDuration = Random::range(0.7f, 2.3f);
    roll();
}

void AICharacter::wander() {
    const Vec3 wish(Random::chance(kWanderChance) ? Random::range(-kMostWander, kMostWander) : targetDir.x, 0, 1);
    if (!DirIsNotMoving(wish, 5)) targetDir = wish;
}

// True means that the way is blocked. Only the forward part of the direction is scaled by dis.
bool AICharacter::DirIsNotMoving(Vec3 dir, float dis) const {
    return feelsObstacle(dir * Vec3(1, 1, dis), {.length = 3, .spread = kFeelerSpread});
}

Vec3 AICharacter::CheckForwordObstacle(Vec3 dir) {
    const float firstSide = Random::chance(0.5f) ? 1 : -1;
    for (const float side : {firstSide, -firstSide}) {
        // Straight ahead is tried first, then ever wider swerves on one random side, then the
        // other side; if all are blocked, it turns fully sideways.
        for (const float swerve : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}) {
            if (feelsObstacle({side * swerve, 0, 4 * dir.z}, {.length = 5, .spread = kFeelerSpread})) continue;
            isHitObstacle = true;
            return {side * swerve, 0, 1};
        }
    }
    return axis::left * firstSide;
}

std::string AICharacter::nextIdleState() {
    const int variant = Random::inclusive(0, 4);
    return variant == 0 ? "Idle" : fmt::format("Idle_{}", variant);
}

void AICharacter::OnDie() {
    fallDead();
    run(leaveTheField());
}

Routine AICharacter::leaveTheField() {
    co_await seconds(kSecondsLyingDead);
    PutToPool();
}

void AICharacter::PutToPool() {
    clearPlan();
    Character::PutToPool();
}

void AICharacter::clearPlan() {
    movingDuration = delayMovingDuration = DelayKill = 0;
    moveFrame = 0;
    isDead = isPass = false;
}

}  // namespace funfair::HideAndSeek
