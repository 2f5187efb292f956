/*
 * Takes one enemy from its hidden setup to its breaking. Setup scales speed, hit points and gold
 * by the level counter, and activate later shows the enemy and sets it running. While the level
 * plays, each frame measures the distance to the player and either chases or catches them. Damage
 * drains health and the bar until the body breaks apart and calls back into die, which pays the
 * gold and raises onDeath.
 */
#include "games/action/path_shooter/enemy.h"

#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/rocket.h"
#include "games/action/path_shooter/saved_upgrades.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::path_shooter {
namespace {

constexpr float kSpeedPerLevel = 0.2f;
/// Hit points grow by this share a level, and faster from `kToughFrom` on.
constexpr float kHardeningPerLevel = 0.03f;
constexpr float kToughHardeningPerLevel = 0.1f;
// The chosen rate applies to the whole level number, so the step is steep: level 10 multiplies hit
// points by 1.3, level 11 by 2.1.
constexpr int kToughFrom = 11;
constexpr float kSpeedSpread = 1;
constexpr float kAttackFade = 0.1f;

std::string boom() {
    return fmt::format("bum{}", Random::inclusive(1, 2));
}

}  // namespace

void Enemy::initialize(LevelLoader& levelManager) {
    const int level = PathShooterGame::level();
    levelManager_ = levelManager;
    target = PathShooterGame::instance->player;
    speed += kSpeedPerLevel * static_cast<float>(level);
    const float hardening = level < kToughFrom ? kHardeningPerLevel : kToughHardeningPerLevel;
    hp *= 1 + hardening * static_cast<float>(level);
    // At level 5 the default 3 gold becomes 18.
    gold *= level + 1;
    health = hp;
    healthBar->setFill(1);
    PathShooterGame::instance->onFinishGame.add(this, &Enemy::onFinish);
    body->initialize(*this);
    object().setActive(false);
    characterController = object().get<CharacterController>();
    // Spread last, around the speed already raised by the level: at level 10 the default 4 becomes
    // 6, then something from 5 to 7.
    speed = Random::range(speed - kSpeedSpread, speed + kSpeedSpread);
    setTrigger(false);
}

// Scales the full and the remaining hit points together, so the bar's fraction stays the same. A
// factor below 1 weakens the enemy but leaves its gold whole; 1.5 turns 9 gold into 13, as the
// fraction is dropped.
void Enemy::scaleHealth(float factor) {
    size = factor;
    hp *= factor;
    health *= factor;
    if (factor >= 1) gold = static_cast<int>(static_cast<float>(gold) * factor);
}

// True makes the body's colliders solid and enabled, false turns them into disabled triggers. The
// first collider in the list is left as it is.
void Enemy::setTrigger(bool isTrigger) {
    const auto& colliders = body->colliders();
    for (std::size_t i = 1; i < colliders.size(); ++i) {
        colliders[i]->setTrigger(!isTrigger);
        colliders[i]->setEnabled(isTrigger);
    }
}

void Enemy::activate() {
    standOnGround(object(), kGroundProbe);
    isAwake = true;
    object().setActive(true);
    spawnFx->play();
    if (scream) scream->play();
    body->animator().setBool("IsRun", true);
}

Vec3 Enemy::centre() const {
    return object().position() + axis::up * (characterController->height() / 2 * object().worldScale().y);
}

void Enemy::onFrame() {
    if (!isAwake || !LevelLife::instance->isPlaying()) return;
    Player& player = *target;
    const float distance = glm::distance(object().position(), player.object().position());
    Wave& wave = levelManager_->currentLevel->currentWave();
    // hasShootingPath lets this happen once: a second enemy coming near must not send the player
    // back to the path's first point.
    if (distance <= kShootingPathReach && !wave.secondPath.empty() && !player.hasShootingPath) {
        player.path = wave.secondPath;
        player.moveKind = 0;
        player.hasShootingPath = true;
        player.pathIndex = 0;
    }
    distance <= kKillReach ? catchPlayer() : approach();
}

// An enemy of kind All neither launches a rocket nor plays the attack.
void Enemy::catchPlayer() {
    Player& player = *target;
    player.getCaught();
    player.camera->object().lookAt(centre());
    AudioController::instance->playOneShot(boom());
    if (kind == EnemyKind::Air) fireRocket();
    if (kind == EnemyKind::Ground) body->animator().crossFade("Attack", kAttackFade);
}

void Enemy::approach() {
    chase(*characterController, target->object().position(), speed, kind == EnemyKind::Ground);
}

// Health may drop below zero and further shots may still land here; the body acts on the first
// fatal hit only, so the gold is paid once.
void Enemy::takeDamage(float damage, Vec3 /*dir*/) {
    health -= damage;
    healthBar->setFill(health / hp);
    if (health > 0) return;
    healthBar->deactivate();
    body->takeHit(object().position());
}

void Enemy::die() {
    isAwake = false;
    characterController->setEnabled(false);
    explodeSomewhere();
    PathShooterGame::instance->upgrades->giveGold(gold);
    onDeath();
}

void Enemy::explodeSomewhere() {
    // It stays behind, so that clearing the wave at once does not cut it short.
    explosionFx->object().setParent(object().parent());
    explosionFx->play();
    AudioController::instance->playOneShot(boom());
    if (scream) scream->stop();
}

void Enemy::onFinish() {
    if (object().isActive()) body->animator().setBool("IsRun", false);
}

void Enemy::fireRocket() {
    if (!rocketTemplate) return;
    Object& made = instantiate(rocketTemplate, rocketHolder);
    Rocket& rocket = *made.get<Rocket>();
    // The rocket does not move until it is active, so its enemy is set first.
    rocket.enemy = *this;
    rocket.active = true;
}

}  // namespace funfair::path_shooter
