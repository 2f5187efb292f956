/*
 * Keeps health for damageable things and gives characters their shared death, animation and target
 * search, then builds enemy behaviour on top. Damage lowers currentValue, and reaching zero raises
 * deadEvent, which onCreate has tied to the virtual characterDestroy. An enemy's init must run
 * once the player exists, since it fills the health, subscribes to the player's death and starts
 * the repeating search. Attacks are gated by canAttack and state, and timed by routines. An
 * enemy's death takes it off the map's list, and emptying that list wins the level.
 */
#include "games/brawler/character.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "games/brawler/data.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "games/brawler/pooling.h"

namespace funfair::brawler {
namespace {

constexpr float kFade = 0.1f;
constexpr float kEyeHeight = 1.5f;

}  // namespace

void HealthController::takeHit(float damage, Collider&) {
    takeDamage(damage);
}

// Health stops at zero, but every further hit there raises deadEvent again, so handlers must bear
// repeated calls.
void HealthController::takeDamage(float damage) {
    currentValue -= damage;
    if (currentValue <= 0) {
        currentValue = 0;
        deadEvent();
    }
}

void HealthController::buffHP(int hp) {
    if (maxValue > currentValue) currentValue += static_cast<float>(hp);
}

void BaseCharacter::onCreate() {
    if (!pathfinder) pathfinder = object().get<NavAgent>();
    if (!animator) animator = object().getInChildren<Animator>(Search::IncludeInactive);
    if (!colliderObj) colliderObj = object().get<Collider>();
    // Clearing first leaves characterDestroy as the sole handler even if onCreate runs again.
    // Anything else that listens must subscribe after this point.
    deadEvent.clear();
    deadEvent.add(this, [this] { characterDestroy(); });
}

void BaseCharacter::attack(std::vector<Ref<Object>>, Ref<Object>) {}

Routine BaseCharacter::delayTimeAttack() {
    co_await seconds(timeDelayAttack);
    canAttack = true;
}

void BaseCharacter::die(int indexSound) {
    state = State::Die;
    if (colliderObj) colliderObj->setEnabled(false);
    playSound(indexSound);
    fadeTo("Die", kFade);
    if (const Ref<CreateController> factory = CreateController::instance.get()) {
        factory->createDecalBlood(object().position());
    }
}

void BaseCharacter::fadeTo(std::string_view animation, float seconds) const {
    if (animator) animator->crossFade(animation, seconds);
}

void BaseCharacter::findTargetsWithDelay(float delay) {
    // Stopping the earlier loop keeps a second call from leaving two searches refilling the same
    // list.
    targetSearch_.stop();
    targetSearch_ = run(searchTargets(delay));
}

Routine BaseCharacter::searchTargets(float delay) {
    while (true) {
        co_await seconds(delay);
        findVisibleTargets();
    }
}

// Rebuilds the list from nothing on each pass, so a target that leaves the radius or slips behind
// an obstacle drops out by the next one.
void BaseCharacter::findVisibleTargets() {
    visibleTargets.clear();
    const Vec3 here = object().position();
    for (const Ref<Collider>& found : physics::overlapSphere(here, fovDistance, targetMask)) {
        Object& target = found->object();
        if (&target == &object()) continue;
        const Vec3 eye = here + axis::up * kEyeHeight;
        const Vec3 there = target.position();
        // The ray runs parallel to the line between the two origins, raised by 1.5. From (0, 0, 0)
        // to (0, 0, 6) it goes from (0, 1.5, 0) to (0, 1.5, 6), so cover lower than that does not
        // hide the target.
        if (!physics::raycast({eye, there - here}, glm::distance(here, there), QueryFilter(obstacleMask).solidOnly())) {
            visibleTargets.emplace_back(target);
        }
    }
}

void EnemyController::onCreate() {
    ConfigLevelOfDifficult::getInfoConfigFirebase(damage, maxValue, speedMovement, speedBullet);
    BaseCharacter::onCreate();
}

void EnemyController::onFirstFrame() {
    UpgradeInfoEnemyWhenResetLevel::upgradeInfoEnemy(damage, maxValue, speedMovement, speedBullet);
    BaseCharacter::onFirstFrame();
}

void EnemyController::init() {
    state = State::Idle;
    currentValue = maxValue;
    if (const Ref<CameraController> rig = CameraController::instance.get()) m_MainCamera = rig->cameraMain;
    const Ref<PlayerController> player = GameManager::instance->playerCharacter;
    playerTarget = player->object();
    healthController = player;
    player->deadEvent.add(this, [this] { onTargetDeath(); });
    // An ordinary enemy's bar stays hidden until takeDamage shows it at the first hit.
    if (!isBoss && healthImg) healthImg->object().parent()->setActive(false);
    if (const Ref<CharacterController> capsule = player->controller) targetColRadius = capsule->radius();
    findTargetsWithDelay(0.1f);
}

float EnemyController::distanceToPlayer() const {
    // With no player the distance is huge, so range checks see the player as out of reach.
    return playerTarget ? glm::distance(object().position(), playerTarget->position()) : 1e9f;
}

void EnemyController::facePlayer() {
    if (!playerTarget) return;
    const Vec3 towards = maths::flat(playerTarget->position() - object().position());
    // Standing almost exactly on the player leaves no direction to look along, so the old rotation
    // is kept.
    if (maths::squaredLength(towards) > 1e-8f) object().setRotation(maths::lookRotation(towards));
}

bool EnemyController::isGameOver() const {
    const Ref<GameManager> game = GameManager::instance.get();
    // A missing manager counts as game over.
    return !game || game->gameStage == GameStage::GameOver;
}

void EnemyController::takeDamage(float amount) {
    if (isBoss) {
        shakeCamera(0.1f, 0.2f, 10, true);
    } else {
        if (healthImg) healthImg->object().parent()->setActive(true);
        if (isKnockBack) knockBack();
    }
    // The bar shows the health that is left after this hit.
    currentValue -= amount;
    if (currentValue <= 0) currentValue = 0;
    // The bar takes a fraction: 30 left of 120 gives 0.25. The test on maxValue avoids dividing by
    // zero.
    if (healthImg) healthImg->fillAmount = maxValue > 0 ? currentValue / maxValue : 0;
    if (currentValue <= 0) deadEvent();
}

void EnemyController::knockBack() {
    // A running push is ended first, so two tweens never pull on z together; the new one starts
    // from wherever the enemy is now.
    knockBack_.kill();
    knockBack_ = tween::moveZ(object(), object().position().z + knockBackForce, knockBackTime).ease(Ease::OutExpo);
}

void EnemyController::attack(std::vector<Ref<Object>>, Ref<Object>) {
    if (!canAttack || state != State::Attack) return;
    // Cleared before the routines start, so calls during the cooldown do nothing. Both timers
    // start together: with a timeDelayAttack of 1, the shot comes at 0.25 seconds and the next
    // attack is allowed at 1.
    canAttack = false;
    fadeTo("Shot", kFade);
    run(delayShot());
    run(delayTimeAttack());
}

Routine EnemyController::delayShot() {
    co_await seconds(0.25f);
    if (currentGun) currentGun->shot(positionAttack, {});
}

void EnemyController::characterIdle() {
    fadeTo("Idle", kFade);
}

void EnemyController::onTriggerEnter(Collider& other) {
    if (other.hasTag("Obstacle") && !isDead) {
        // Set before the death steps so that touching another obstacle cannot run them again.
        isDead = true;
        characterDestroy();
    }
}

void EnemyController::characterDestroy() {
    const Ref<GameManager> game = GameManager::instance.get();
    if (game && game->mapController()) {
        auto& enemies = game->mapController()->listEnemies;
        // Empty references go along with this enemy, so the count covers only those still present:
        // a list of this one, an empty one and another leaves 1.
        std::erase_if(enemies, [this](const Ref<EnemyController>& enemy) { return enemy.get() == this || !enemy; });
        const int left = static_cast<int>(enemies.size());
        if (const Ref<UIController> hud = UIController::instance.get()) hud->inGameUi->setBarFinish(left);
        if (left == 0 && game->gameStage != GameStage::GameOver) game->playerCharacter->win();
    }
    if (healthImg) healthImg->object().parent()->setActive(false);
    if (targetIcon) targetIcon->setActive(false);
    if (colliderObj) colliderObj->setEnabled(false);
    shakeCamera(0.075f, 0.25f, 10, false);
}

// Reached through the player's deadEvent, to which init subscribes.
void EnemyController::onTargetDeath() {
    hasTarget = false;
    state = State::Idle;
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game) return;
    if (game->playerCharacter) game->playerCharacter->state = State::Die;
    game->decide(GameStage::GameOver);
}

}  // namespace funfair::brawler
