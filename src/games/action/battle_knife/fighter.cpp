/*
 * Runs a fighter's round of arming, throwing, being hit and reviving. The countdown in attackLeft
 * puts a weapon in the hand, and the attack clip's event later calls throwKnife, which sends it
 * off and opens a brief window of close-range hits. Flying weapons and close strikes both pass
 * through claimHit, which shares the throw count and the list of those struck, and then through
 * knockOut, which spends a shield or kills. initialize has to come before the first frame, because
 * stepping reads the model's animator.
 */
#include "games/action/battle_knife/fighter.h"

#include "engine/physics/physics.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
namespace {

// Above zero, because step equips only on the frame in which the countdown passes zero; starting
// at 0 would leave the hand empty.
constexpr float kFirstWeaponSeconds = 0.001f;
constexpr float kFade = 0.1f;
constexpr float kShieldSeconds = 3;
constexpr float kReviveShieldSeconds = 1.5f;
constexpr float kReviveCheckSeconds = 1;

/// The moment after a throw in which the thrower's reach hits whoever stands close by.
constexpr double kStrikeSeconds = 0.075;
constexpr float kStrikeHeight = 2;
constexpr float kStrikeRadius = 3;
constexpr int kMostStruck = 10;

constexpr float kFallPerFrame = 1;

}  // namespace

void Fighter::initialize(BattleKnife& manager, int index) {
    game = manager;
    characterController->setEnabled(true);
    target = {};
    const int count = std::ssize(models);
    // A negative index picks at random and others wrap round: with 3 models, index 4 gives model
    // 1. The list must not be empty, since its size is the divisor.
    const int chosen = index < 0 ? Random::below(0, count) : index % count;
    // A level that is built again dresses its fighters afresh.
    if (model) model->object().destroy();
    Object& made = instantiate(models[chosen], object());
    model = made.get<FighterModel>();
    model->initialize(*this);
    animator().rebind();
    currentWeapon = {};
    attackLeft = kFirstWeaponSeconds;
    deathFx->object().setActive(false);
    // playerState is not reset here, so a fighter that already has the gun is armed with bullets
    // again.
    weaponTemplate = playerState == kGun ? bullet : knife;
    isDead = false;
    shield->setActive(false);
    if (model->gun) model->gun->setActive(playerState == kGun);
}

void Fighter::onFrame() {
    if (isDead) return;
    step();
    if (Time::now() - lastThrow < kStrikeSeconds) strikeAround();
}

void Fighter::strikeAround() {
    const Vec3 centre = object().position() + axis::up * kStrikeHeight;
    int seen = 0;
    for (const Ref<Collider>& collider : physics::overlapSphere(centre, kStrikeRadius, QueryFilter().solidOnly())) {
        // Every collider found uses up one of the ten, the fighter's own and those of non-fighters
        // included.
        if (++seen > kMostStruck) break;
        const Ref<Fighter> victim = collider->object().get<Fighter>();
        // claimHit stands last because it records the victim: the thrower and the dead are turned
        // away before they reach the list.
        if (!victim || victim.get() == this || victim->isDead || !claimHit(*victim, throwCount_)) continue;
        playSound("KnifeHit", 1);
        // Set before knockOut, which may report the death to the game at once.
        victim->lastStruckBy = *this;
        victim->knockOut({});
        if (currentWeapon) currentWeapon->object().destroy();
        currentWeapon = {};
    }
}

// Only the latest throw has a list to look in. If throw 4 strikes someone close by and its knife
// then reaches the same fighter, the second hit is refused; knife 3, still in the air, counts
// without a look.
bool Fighter::claimHit(Fighter& victim, int number) {
    if (number != throwCount_) return true;
    const bool isStruck =
        std::ranges::any_of(struckByThrow_, [&](const auto& struck) { return struck.get() == &victim; });
    if (!isStruck) struckByThrow_.emplace_back(victim);
    return !isStruck;
}

void Fighter::step() {
    if (attackLeft > 0) {
        attackLeft -= Time::delta();
        // Happens once per countdown: 0.01 left less a frame of 0.016 gives -0.006, and later
        // frames skip the block until attackLeft is set again.
        if (attackLeft <= 0) equipWeapon();
    }
    isInteracting = animator().getBool(kInteracting);
}

void Fighter::equipWeapon() {
    if (currentWeapon) return;
    Object& weapon = instantiate(weaponTemplate, model->hand);
    weapon.setLocalPosition(Vec3(0));
    currentWeapon = weapon.get<Projectile>();
    currentWeapon->initialize(*this);
}

void Fighter::throwKnife() {
    // The clip's event may come when the hand is empty: after a revive, or once a strike has spent the weapon.
    if (isDead || !currentWeapon) return;
    // The list belongs to one throw number, so it is emptied as the count goes up.
    struckByThrow_.clear();
    currentWeapon->activate(object().forward(), ++throwCount_);
    playSound(playerState == kGun ? "gun_rifle_shot_04" : "Throwing", 1);
    // The hand must forget the flying weapon, or strikeAround would destroy it in mid-air.
    currentWeapon = {};
    lastThrow = Time::now();
}

void Fighter::onTriggerEnter(Collider& other) {
    if (!isDead) onTouched(other.object());
}

void Fighter::onTouched(Object& other) {
    const Ref<Projectile> projectile = other.get<Projectile>();
    if (!projectile || !projectile->isFlying || projectile->owner.get() == this) return;
    other.destroy();
    playSound("KnifeHit", 1);
    const Ref<Fighter> thrower = projectile->owner;
    // The weapon is gone even if the claim is refused. With no thrower left to ask, the hit
    // counts.
    if (!thrower || thrower->claimHit(*this, projectile->throwNumber)) {
        lastStruckBy = thrower;
        knockOut(other);
    }
}

void Fighter::knockOut(Ref<Object> /*other*/) {
    // The booster's shield is tested first, and breakShield clears the timed one too, so a single
    // hit takes both.
    if (playerState == kBoosterShield) {
        playerState = kNormal;
        breakShield();
    } else if (isShielded) {
        breakShield();
    } else {
        die();
    }
}

void Fighter::die() {
    deathFx->object().setActive(true);
    deathFx->play();
    model->play("Die", kFade, false);
    // The game hears of the death while isDead is still false.
    game->onFighterDown(*this);
    characterController->setEnabled(false);
    isDead = true;
}

void Fighter::breakShield() {
    isShielded = false;
    shield->setActive(false);
    explosion->play();
    playSound("ShieldBreak", 1);
}

void Fighter::raiseShield() {
    shield->setActive(true);
    isShielded = true;
    // An older timer would cut the new shield short: raised at 0 and again at 2 seconds, it would
    // drop at 3 instead of 5.
    hideShieldCall_.stop();
    hideShieldCall_ = after(kShieldSeconds, [this] { dropShield(); });
}

void Fighter::dropShield() {
    isShielded = false;
    // Both shields share one object, so it stays visible while the booster's still holds.
    if (playerState != kBoosterShield) shield->setActive(false);
}

void Fighter::activateBooster(int skill) {
    if (skill == kSkillGun) {
        playerState = kGun;
        // equipWeapon refuses a full hand, so the knife has to go before the gun's bullet can take
        // its place.
        if (currentWeapon) currentWeapon->object().destroy();
        currentWeapon = {};
        weaponTemplate = bullet;
        if (model->gun) model->gun->setActive(true);
        equipWeapon();
    } else if (skill == kSkillShield) {
        // The booster's shield has no time limit; it lasts until a hit.
        hideShieldCall_.stop();
        isShielded = false;
        shield->setActive(true);
        playerState = kBoosterShield;
    } else if (skill == kSkillSpeed) {
        // Repeated boosters multiply: 5 becomes 10, then 20.
        speed *= 2;
    }
}

void Fighter::revive() {
    shield->setActive(true);
    isShielded = true;
    deathFx->stop();
    characterController->setEnabled(true);
    isDead = false;
    animator().rebind();
    game->onFighterRevived(*this);
    hideShieldCall_.stop();
    hideShieldCall_ = after(kReviveShieldSeconds, [this] { dropShield(); });
    after(kReviveCheckSeconds, [this] { checkEnd(); });
}

void Fighter::checkEnd() {
    if (game->botsLeft <= 0) game->endLevel(true);
}

void Fighter::playSound(std::string_view clipName, float volume) {
    if (!audioSource) audioSource = object().get<AudioSource>();
    const auto clip = std::ranges::find_if(sounds, [&](const AudioClipPtr& c) { return c && c->name() == clipName; });
    if (clip != sounds.end() && audioSource) audioSource->playOneShot(*clip, volume);
}

void Fighter::fall(Object& groundCheck, float rayLength, LayerMask groundLayer) {
    if (!physics::raycast({groundCheck.position(), axis::down}, rayLength, groundLayer)) {
        characterController->move(axis::down * kFallPerFrame);
    }
}

// The limit shrinks to each accepted distance: with range 10 and foes at 8, 12 and 6, the one at 6
// wins. A foe exactly at the limit is accepted, so a tie goes to the later in the list.
Ref<Fighter> Fighter::nearestOther(float range, const std::function<bool(const Fighter&)>& isCandidate) const {
    Ref<Fighter> nearest;
    float nearestDistance = range;
    for (const Ref<Fighter>& other : game->fighters) {
        if (!other || other.get() == this || !isCandidate(*other)) continue;
        const float distance = glm::distance(other->object().position(), object().position());
        if (distance > nearestDistance) continue;
        nearestDistance = distance;
        nearest = other;
    }
    return nearest;
}

void Fighter::lockOnNearest(const std::function<bool(const Fighter&)>& isCandidate) {
    target = nearestOther(reach, isCandidate);
    if (target) faceLevel(target->object().position() - object().position());
}

void Fighter::faceLevel(Vec3 direction) {
    const Vec3 level = maths::flat(direction);
    // A direction with almost no level part gives no heading, so the fighter takes the zero
    // rotation instead.
    object().setRotation(maths::squaredLength(level) < 1e-10f ? maths::euler(Vec3(0)) : maths::lookRotation(level));
}

}  // namespace funfair::battle_knife
