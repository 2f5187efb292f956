/*
 * Drives a computer runner from a plan of two countdowns, a wait and then a run, which the physics
 * step spends while the doll is not looking. Running feels for obstacles, steers round them and
 * now and then drifts sideways; crossing the line swaps the rest of the plan for a short run-on
 * and then a dance. A catch and a shot come from outside: the mark follows the runner every late
 * frame until shortly after its fall, and the fall starts the wait that returns it to the pool.
 * Copies are reused, so enabling one clears what its last run left.
 */
#include "games/stealth/redlight/rival.h"

#include "engine/render/camera.h"
#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/player.h"
#include "shell/data/data_manager.h"

namespace funfair::redlight {
namespace {

// Longer than kCaughtWordAfterFall, 1.2 seconds, so the word has run out before the runner is put
// back.
constexpr float kSecondsLyingDead = 3;
/// The jolt of a shot that falls well away from the player's runner, as hard as the player's own.
constexpr Vec3 kFarHitSquash{0.4f, -0.35f, 0.4f};
constexpr float kFarHitSeconds = 0.28f;
constexpr float kMostWander = 0.5f;
constexpr float kWanderChance = 0.8f;
constexpr float kFeelerSpread = 0.21f;
/// Where the doll's gaze meets a runner: its chest, where the shot lands.
constexpr float kGazeAtHeight = 0.5f;

}  // namespace

void Rival::onEnable() {
    clearPlan();
    runSpeed = difficulty().runnerSpeed;
    clearCaughtMark();
    // Back from the pool: on its feet again.
    if (variant_) showVariant(*variant_);
}

// The variant drawn here stays with this copy for good: onEnable finds it empty the first time and
// shows it again on later returns.
void Rival::onFirstFrame() {
    // The pool makes runners in its own creation step, where the managers are there only by the order of the tree.
    flag->sprite = Random::pick(GameManager::instance->flags);
    variant_ = LevelManager::instance->nextVariant(std::ssize(characters));
    showVariant(*variant_);
}

void Rival::planMove(float moveDuration, float delayMoveDuration, bool isDie) {
    movingDuration_ = moveDuration;
    delayMovingDuration_ = delayMoveDuration;
    // A plan without doom leaves an earlier isDead standing; only clearPlan lifts it.
    if (!isDie) return;
    killDelay = DataManager::isUseDoll() ? Random::range(0.65f, kLongestDelayKill) : Random::range(0.4f, 1);
    isDead = true;
}

void Rival::onPhysicsStep() {
    const LevelManager& level = *LevelManager::instance;
    if (isDown) return halt();
    if (!isPast && !LevelLife::instance->isPlaying() && level.isPlayerDead()) return standIdle();

    delayMovingDuration_ -= Time::delta();
    // The wait runs down even while the doll looks, but the running time is spent only in move, so
    // what is left of it survives a red light.
    if (delayMovingDuration_ < 0 && movingDuration_ > 0 && !level.isLooking) return move();
    isBlocked_ = false;
    isPast ? dance() : standIdle();
}

void Rival::move() {
    movingDuration_ -= Time::delta();
    targetDirection_.z = 1;
    // The divisor is drawn anew each step, so runners drift at uneven moments and not in the first
    // 14 steps after clearPlan. Step 48, for example, drifts on a draw of 16 or 24.
    if (++moveFrame_ % Random::inclusive(15, 24) == 0 && !isBlocked_) wander();
    if (isStuckAlong(targetDirection_, Random::range(0, 2))) targetDirection_ = wayRound(targetDirection_);
    runAlong(targetDirection_, runSpeed);

    if (isPast || !isOverTheLine()) return;
    isPast = true;
    // Replaces what was left of the plan, so the runner goes on a little beyond the line before it
    // dances.
    movingDuration_ = Random::range(0.7f, 2.3f);
    roll();
}

void Rival::wander() {
    const Vec3 wish(Random::chance(kWanderChance) ? Random::range(-kMostWander, kMostWander) : targetDirection_.x, 0,
                    1);
    if (!isStuckAlong(wish, 5)) targetDirection_ = wish;
}

bool Rival::isStuckAlong(Vec3 direction, float distance) const {
    // Stretching z narrows the angle: a wish of (0.5, 0, 1) at distance 5 is felt along (0.5, 0,
    // 5), about 6 degrees off straight instead of 27. The feeler's length stays 3.
    return feelsObstacle(direction * Vec3(1, 1, distance), {.length = 3, .spread = kFeelerSpread});
}

// Tries one random side from straight ahead outwards, then the other, and takes the first clear
// way. Finding one sets isBlocked_, which stops the wandering until the runner next stands. With
// none clear it goes purely sideways for this step.
Vec3 Rival::wayRound(Vec3 direction) {
    const float firstSide = Random::chance(0.5f) ? 1 : -1;
    for (const float side : {firstSide, -firstSide}) {
        for (const float swerve : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}) {
            if (feelsObstacle({side * swerve, 0, 4 * direction.z}, {.length = 5, .spread = kFeelerSpread})) continue;
            isBlocked_ = true;
            return {side * swerve, 0, 1};
        }
    }
    return axis::left * firstSide;
}

std::string Rival::nextIdleState() {
    const int variant = Random::inclusive(0, 4);
    return variant == 0 ? "Idle" : fmt::format("Idle_{}", variant);
}

void Rival::markCaught(Vec3 eyes, float secondsToShot) {
    caughtBy_ = eyes;
    caughtAt_ = Time::now();
    secondsToShot_ = secondsToShot;
    caughtWordLeft_ = kCaughtWordAfterFall;
    isCaught_ = true;
    caughtWord->setActive(true);
    gaze->object().setActive(true);
    // Sets the gaze's points at once, so that it does not show those of an earlier catch.
    onLateFrame();
}

void Rival::onLateFrame() {
    if (!isCaught_) return;
    if (isDown) {
        gaze->object().setActive(false);
        caughtWordLeft_ -= Time::delta();
        if (caughtWordLeft_ <= 0) clearCaughtMark();
        return;
    }
    // Half a second into a one-second wait the gaze ends midway to the chest. A wait of zero skips
    // the division and reaches the runner at once.
    const float reached =
        secondsToShot_ > 0 ? std::clamp(static_cast<float>(Time::now() - caughtAt_) / secondsToShot_, 0.0f, 1.0f) : 1;
    gaze->points = {caughtBy_, glm::mix(caughtBy_, object().position() + axis::up * kGazeAtHeight, reached)};
}

void Rival::clearCaughtMark() {
    isCaught_ = false;
    caughtWord->setActive(false);
    gaze->object().setActive(false);
}

void Rival::die() {
    shotAt = Time::now();
    const Player& player = *GameManager::instance->player;
    const bool isFar = glm::distance(object().position(), player.object().position()) > kFarFromThePlayer;
    fallDead(isFar && farDeathFx ? farDeathFx.get() : nullptr);
    if (isFar) tween::punchScale(model(), kFarHitSquash, kFarHitSeconds);
    // Its name goes down with it, from this frame on, and so does the doll's gaze: the shot has taken its place.
    nameText->object().parent()->setActive(false);
    gaze->object().setActive(false);
    run(leaveTheField());
}

Routine Rival::leaveTheField() {
    co_await seconds(kSecondsLyingDead);
    putBack();
}

void Rival::putBack() {
    clearPlan();
    Character::putBack();
}

void Rival::clearPlan() {
    // With no running time left, the physics step cannot enter move until planMove is called
    // again.
    movingDuration_ = delayMovingDuration_ = killDelay = 0;
    moveFrame_ = 0;
    isDead = isPast = false;
}

}  // namespace funfair::redlight
