#include "games/brawler/bosses.h"

#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/keys.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "games/brawler/projectiles.h"
#include "games/brawler/traps.h"

namespace funfair::Thudrik {
namespace {

constexpr float kFade = 0.1f;
/// Within this squared distance an attack is a swing, beyond it a throw.
constexpr float kMeleeSquared = 10;
constexpr float kAttackSeconds = 2;
constexpr float kRearmSeconds = 0.25f;
/// A fallen boss stays this long, which outlasts the wait before the win.
constexpr float kBodySeconds = 3;

/// The yaw from `from` towards `to`, in degrees.
float yawTowards(Vec3 from, Vec3 to) {
    const Vec3 way = maths::flat(to - from);
    if (maths::squaredLength(way) < 1e-8f) return 0;
    return glm::degrees(std::atan2(way.x, way.z));
}

}  // namespace

// What every boss shares.

Routine Boss::CheckDistance() {
    while (true) {
        if (distanceToPlayer() <= fovDistance) {
            wake();
            co_return;
        }
        if (!hasTarget || state == State::Die || isGameOver() || isAsleepForGood()) co_return;
        co_await nextFrame();
    }
}

void Boss::onTriggerEnter(Collider& other) {
    EnemyController::onTriggerEnter(other);
    if (!other.hasTag("Player") || !isAttack || hasDied_) return;
    isAttack = false;
    run(DelayTakeDamage());
    if (const Ref<HealthController> receiver = other.object().get<HealthController>()) receiver->TakeHit(damage, other);
}

Routine Boss::DelayTakeDamage() {
    co_await seconds(kRearmSeconds);
    isAttack = true;
}

void Boss::CharacterDestroy() {
    // A trap's kill marks it dead before it gets here, so the test is of its own.
    if (std::exchange(hasDied_, true)) return;
    beforeDeath();
    EnemyController::CharacterDestroy();
    isDead = true;
    keys::isBossDie.set(1);
    Die(kSoundDeath);
    state = State::Die;
    object().destroy(kBodySeconds);
    if (unlocksDoor()) {
        if (const Ref<LockDoor> door = LockDoor::Instance()) door->Unlock();
    }
    // A level that is lost stays lost: a knife in flight or a trap cannot win it afterwards.
    if (stageNow() != GameStage::GameOver) run(UIController::DelayShowPanelReward());
    afterDeath();
}

// The knife boss and its twin.

void BossKnife::onFirstFrame() {
    EnemyController::onFirstFrame();
    canAttack = false;
    state = State::Idle;
    if (pathfinder) pathfinder->speed = speedMovement;
    fadeTo("Idle", kFade);
    run(CheckDistance());
}

void BossKnife::wake() {
    cor_Run = run(BossRunBehavior());
}

Routine BossKnife::BossRunBehavior() {
    if (pathfinder) pathfinder->speed = speedMovement;
    fadeTo(runState, kFade);
    state = State::Run;
    float timer = timeDelayAttack;
    while (timer > 0) {
        if (pathfinder && pathfinder->isEnabled() && playerTarget) pathfinder->setDestination(playerTarget->position());
        timer -= Time::delta();
        co_await nextFrame();
    }
    cor_Attack = run(BossAttackBehavior());
}

Routine BossKnife::BossAttackBehavior() {
    if (pathfinder) pathfinder->speed = 0;
    state = State::Attack;
    const float squared =
        playerTarget ? maths::squaredLength(playerTarget->position() - object().position()) : kMeleeSquared + 1;
    fadeTo(squared <= kMeleeSquared ? meleeState : rangedState, kFade);
    float timer = kAttackSeconds;
    while (timer > 0) {
        faceWhileAttacking();
        timer -= Time::delta();
        co_await nextFrame();
    }
    cor_Run = run(BossRunBehavior());
}

void BossKnife::ThrowKnife() {
    for (const float offset : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
        if (Object* knife = CreateBullet(offset)) {
            if (const Ref<BulletMagic1> magic = knife->get<BulletMagic1>()) {
                magic->damage = std::max(1, static_cast<int>(damage));
            }
        }
    }
}

Object* BossKnife::CreateBullet(float offset) {
    if (!bullet || !attackPosition || !playerTarget || state == State::Die) return nullptr;
    const Vec3 from = attackPosition->position();
    const float yaw = yawTowards(from, playerTarget->position()) + offset;
    return &instantiate(bullet, mapObject(), {.position = from, .rotation = maths::euler(0, yaw, 0)});
}

void BossKnife::stopRoutines() {
    cor_Attack.stop();
    cor_Run.stop();
}

void BossKnife::OnTargetDeath() {
    EnemyController::OnTargetDeath();
    state = State::Win;
    fadeTo("Idle", kFade);
    stopRoutines();
}

void BossKnife::afterDeath() {
    stopRoutines();
    if (const Ref<GameManager> game = GameManager::Instance(); game && game->Player && game->Player->animator) {
        game->Player->animator->crossFade("Idle", kFade);
    }
}

void BossWolverine::faceWhileAttacking() {
    // It turns to the middle of the arena, not to the player.
    if (!playerTarget) return;
    const Vec3 towards = maths::flat(Vec3(0, playerTarget->position().y, 0) - object().position());
    if (maths::squaredLength(towards) > 1e-8f) object().setRotation(maths::lookRotation(towards));
}

void BossWolverine::OnTargetDeath() {
    stopRoutines();
    state = State::Idle;
    if (animator) animator->play("Idle");
    EnemyController::OnTargetDeath();
}

void BossWolverine::beforeDeath() {
    if (const Ref<ObjectEnableCollider> cycle = object().get<ObjectEnableCollider>()) cycle->setEnabled(false);
}

}  // namespace funfair::Thudrik
