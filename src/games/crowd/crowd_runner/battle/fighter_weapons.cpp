/*
 * Delivers blows in four ways: slashes, homing shots, bolts and spells. A weapon's triggerSkill
 * either harms the target at once or launches a projectile that carries the damage with it. A
 * projectile must be activated before it flies; it then steers at its target each frame until it
 * hits, loses the target, runs out of time or the fight ends.
 */
#include "games/crowd/crowd_runner/battle/fighter_weapons.h"

#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/game_manager.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kSlashSeconds = 2;
constexpr float kImpactSeconds = 2;
constexpr float kHitReach = 0.5f;

}  // namespace

Object& gameRoot() {
    return GameManager::instance->root();
}

void Melee::triggerSkill(Controller& attacker, Controller* target) {
    const int effects = static_cast<int>(fxSkills.size());
    if (!moveSets.empty()) AudioManager::instance->playOneShot(moveSets[0].activeSound, 1, 0);
    if (effects > 0) {
        // There may be fewer spawn points than effects; the weapon's own place then serves.
        const Ref<Object> spawn = indexCombo < std::ssize(tfSpawns) ? tfSpawns[indexCombo] : Ref<Object>{};
        const Object& from = spawn ? *spawn : object();
        Object& slash =
            instantiate(fxSkills[indexCombo], gameRoot(), {.position = from.position(), .rotation = from.rotation()});
        slash.setLocalScale(from.localScale());
        slash.destroy(kSlashSeconds);
        indexCombo = (indexCombo + 1) % effects;
    }
    // The damage is split by the number of effects: 30 with three slashes is 10 a call, 30 over
    // the whole combo. The lower bound of 1 avoids dividing by zero when there are none.
    if (target) target->onTakeDamage({.damage = attacker.stats.damage / static_cast<float>(std::max(effects, 1))});
}

void Range::triggerSkill(Controller& attacker, Controller* target) {
    const float damage = attacker.stats.damage;
    const Vec3 from = spawnPosition ? spawnPosition->position() : object().position();
    Object& shot = instantiate(projectile, gameRoot(), {.position = from});
    const std::string impact = moveSets.empty() ? "" : moveSets[0].impactSound;
    if (!moveSets.empty()) AudioManager::instance->playOneShot(moveSets[0].activeSound, 1, 0);
    if (const Ref<SimpleProjectile> flying = shot.get<SimpleProjectile>()) {
        flying->activate(target, {.damage = damage}, impact);
    }
    if (isGun && Gun) Gun->play();
}

void SimpleProjectile::activate(Controller* aim, DamageInfo info, std::string sound) {
    impactSound = std::move(sound);
    damageInfo = std::move(info);
    // With nobody to aim at, the target stays empty and the next frame removes the shot.
    target = aim ? Ref<Controller>(*aim) : Ref<Controller>{};
    isActive = true;
    if (display) display->setActive(true);
    if (impact) impact->setActive(false);
    after(lifeTime, [this] { autoDestroy(); });
}

void SimpleProjectile::onFrame() {
    // Comes before the isActive check, so that a shot that has landed and is only showing its
    // impact also goes when the fight ends.
    if (GameManager::battleState != BattleState::Fight) return autoDestroy();
    if (!isActive) return;
    if (!target) return autoDestroy();
    const Vec3 towards = maths::normalised(target->object().position() - object().position());
    // The vertical part is dropped without scaling up the rest, so a shot at a target above or
    // below covers ground more slowly: a direction of (0.6, 0.8, 0) at speed 40 gives 24.
    const Vec3 level(towards.x, 0, towards.z);
    object().setForward(level);
    object().translate(level * speed * Time::delta());
    if (maths::flatDistance(object().position(), target->object().position()) <= kHitReach) collision();
}

void SimpleProjectile::collision() {
    // Stops the flight first, so that later frames cannot hit again while the impact is on show.
    isActive = false;
    AudioManager::instance->playOneShot(impactSound, 1, 0);
    target->onTakeDamage(damageInfo);
    if (display) display->setActive(false);
    if (impact) impact->setActive(true);
    object().destroy(kImpactSeconds);
}

// isActive is never set here, so the inherited frame step does not move the bolt.
void Thunder::activate(Controller* aim, DamageInfo info, std::string sound) {
    impactSound = std::move(sound);
    if (!aim) return autoDestroy();
    object().setPosition(aim->object().position());
    aim->onTakeDamage(info);
    object().destroy(kImpactSeconds);
}

void Magic::triggerSkill(Controller& attacker, Controller* target) {
    if (fxSkill) {
        fxSkill->play();
        after(timeLife, [this] {
            // Checked again because the effect may have gone during the wait.
            if (fxSkill) fxSkill->stop();
        });
    }
    if (target) target->onTakeDamage({.damage = attacker.stats.damage});
}

}  // namespace funfair::crowd_runner::battle
