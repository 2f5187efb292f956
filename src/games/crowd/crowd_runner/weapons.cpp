/*
 * Fires the crowd's guns and carries their shots from the pool to a hit and back. A gun counts
 * down in updateLogic and calls fire, which takes a projectile from the pool and initializes it;
 * the projectile then moves itself each frame. Because shots are reused, initialize has to reset
 * every flag and timer that the last flight left. A gun needs activate first, since fire reads the
 * owner's direction.
 */
#include "games/crowd/crowd_runner/weapons.h"

#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/enemy_chaser.h"
#include "games/crowd/crowd_runner/enemy_factory.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kShotSpread = 10;
constexpr float kTurnPerFrame = 5;
constexpr int kQuietCrowd = 4;
constexpr float kDartSeconds = 1;

}  // namespace

Pools& gamePools() {
    return *EnemyFactory::instance->pools;
}

void WeaponItem::activate(Object& owner) {
    owner_ = owner;
    // A random first wait keeps guns that are activated together from firing in step.
    timer_ = Random::range(0.0f, 1.0f);
}

void WeaponItem::updateLogic() {
    timer_ -= Time::delta();
    if (timer_ > 0) return;
    fire();
    // Restarts from the full period, so even a very long frame gives one shot.
    timer_ = period();
}

void WeaponItem::shoot(Vec3 direction) {
    Object& shot = gamePools().take(projectile, {}, {.position = object().position()});
    shot.get<Projectile>()->initialize(direction, {.damage = 1});
}

void AK47::fire() {
    shoot(owner_->forward());
}

void CrossBow::fire() {
    shoot(owner_->forward());
}

void Shotgun::fire() {
    const Vec3 ahead = owner_->forward();
    shoot(ahead);
    shoot(maths::euler(0, kShotSpread, 0) * ahead);
    shoot(maths::euler(0, -kShotSpread, 0) * ahead);
}

void GroundWeapon::onFrame() {
    object().rotate({0, kTurnPerFrame, 0});
}

void GroundWeapon::onTriggerEnter(Collider& other) {
    if (!other.object().getInParents<AllyRunner>()) return;
    CrowdController::instance->changeWeapon(weaponItem);
    object().setActive(false);
}

void Projectile::initialize(Vec3 towards, DamageInfo info) {
    direction = towards;
    damageInfo = std::move(info);
    if (collider) collider->setEnabled(true);
    if (display) display->setActive(true);
    if (impact) impact->setActive(false);
    isActive = true;
    isPooled = false;
    lifeTimer = 0;
    const CrowdController* crowd = CrowdController::instance.get();
    // Five runners or more play the shot at 0.4, four or fewer at 0.8.
    const bool quiet = crowd && static_cast<int>(crowd->crowd.size()) > kQuietCrowd;
    AudioManager::instance->playOneShot("Shoot2", quiet ? 0.4f : 0.8f, 0);
}

void Projectile::deactivate(float time) {
    lifeTimer = time;
    if (time <= 0) putAway();
}

void Projectile::onFrame() {
    if (isActive) object().translate(direction * speed * Time::delta());
    // A timer at zero means that no countdown is running; isPooled guards against a second return
    // to the pool.
    if (lifeTimer <= 0 || isPooled) return;
    lifeTimer -= Time::delta();
    if (lifeTimer <= 0) putAway();
}

void Projectile::putAway() {
    lifeTimer = 0;
    isPooled = true;
    gamePools().giveBack(object());
}

void Arrow::initialize(Vec3 towards, DamageInfo info) {
    // The base call clears lifeTimer, so the countdown can only be set after it.
    Projectile::initialize(towards, std::move(info));
    if (display) display->setForward(direction);
    deactivate(kDartSeconds);
}

void Arrow::onCollision(Collider& other) {
    const Ref<ChaserCollider> hit = other.object().get<ChaserCollider>();
    if (!hit || !isActive || !hit->enemyChaser) return;
    hit->enemyChaser->takeDamage(damageInfo);
    if (impact) impact->setActive(true);
    if (display) display->setActive(false);
    // Ends the flight and further hits, but the dart stays out until its second is over, which
    // leaves the impact on show.
    isActive = false;
}

}  // namespace funfair::crowd_runner
