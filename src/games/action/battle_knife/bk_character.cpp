/*
 * Holds what the player and the bots share: model, weapon, shields, hits, death and revival. A
 * countdown puts a weapon in the hand; an attack clip's event throws it under a new throw number,
 * and for a moment the thrower's reach strikes too. Both kinds of hit pass through claimHit, so
 * one throw counts once against a victim, and then through Die, where a shield may absorb them.
 * Subclasses override DoUpdate to choose movement, targets and attacks, and call the base version
 * first so that the countdown and isInteracting are current.
 */
#include "games/action/battle_knife/bk_character.h"

#include "engine/physics/physics.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
namespace {

// Must be above zero: DoUpdate equips a weapon when the countdown crosses zero, so a start at 0
// would leave the hand empty.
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

void BKCharacter::initialize(BattleKnife& manager, int idx) {
    battleKnife = manager;
    characterController->setEnabled(true);
    currentTarget = {};
    const int count = std::ssize(characters);
    // A negative index draws a random model, others go round the list: with 5 models, index 7
    // wears model 2.
    const int model = idx < 0 ? Random::below(0, count) : idx % count;
    // A level that is built again dresses its fighters afresh.
    if (animationHandle) animationHandle->object().destroy();
    Object& made = instantiate(characters[model], object());
    animationHandle = made.get<BKAnimationHandle>();
    animationHandle->initialize(*this);
    animator().rebind();
    currentWeapon = {};
    attackSpeedTimer = kFirstWeaponSeconds;
    deadFX->object().setActive(false);
    // Ammunition and the gun in the hand follow playerState, which is read here and not reset.
    currentAnimution = playerState == kGun ? bullet : knife;
    isDead = false;
    shield->setActive(false);
    if (animationHandle->gun) animationHandle->gun->setActive(playerState == kGun);
}

void BKCharacter::onFrame() {
    if (isDead) return;
    DoUpdate();
    // At 60 frames a second the window of 0.075 seconds covers four or five frames, so the same
    // victim may be found repeatedly; claimHit lets only the first count.
    if (Time::now() - lastThrow < kStrikeSeconds) strikeAround();
}

void BKCharacter::strikeAround() {
    const Vec3 centre = object().position() + axis::up * kStrikeHeight;
    int seen = 0;
    for (const Ref<Collider>& collider : physics::overlapSphere(centre, kStrikeRadius, QueryFilter().solidOnly())) {
        // Counts colliders, not victims, so walls and the thrower use up the limit as well.
        if (++seen > kMostStruck) break;
        const Ref<BKCharacter> victim = collider->object().get<BKCharacter>();
        // claimHit stays last because it records the victim: asked earlier, it would mark fighters
        // that the other tests rule out.
        if (!victim || victim.get() == this || victim->isDead || !claimHit(*victim, throwCount)) continue;
        PlaySound("KnifeHit", 1);
        victim->Die({});
        if (currentWeapon) currentWeapon->object().destroy();
        currentWeapon = {};
    }
}

bool BKCharacter::claimHit(BKCharacter& victim, int number) {
    // Victims are remembered for the latest throw only. If knife 4 is still flying when throw 5 is
    // made, its hit counts without a record.
    if (number != throwCount) return true;
    const bool isStruck =
        std::ranges::any_of(struckByThrow, [&](const auto& struck) { return struck.get() == &victim; });
    if (!isStruck) struckByThrow.emplace_back(victim);
    return !isStruck;
}

void BKCharacter::DoUpdate() {
    // EquipWeapon is called just in the frame where the countdown runs out. After that the timer
    // rests until an attack sets it again.
    if (attackSpeedTimer > 0) {
        attackSpeedTimer -= Time::delta();
        if (attackSpeedTimer <= 0) EquipWeapon();
    }
    isInteracting = animator().getBool(kInteracting);
}

void BKCharacter::EquipWeapon() {
    // Keeps the hand to one weapon; a weapon not yet thrown stays when the countdown ends.
    if (currentWeapon) return;
    Object& weapon = instantiate(currentAnimution, animationHandle->hand);
    weapon.setLocalPosition(Vec3(0));
    currentWeapon = weapon.get<BKProjectile>();
    currentWeapon->initialize(*this);
}

void BKCharacter::ThrowKnife() {
    // The clip's event may come when the hand is empty: after a revive, or once a strike has spent the weapon.
    if (isDead || !currentWeapon) return;
    struckByThrow.clear();
    // The number goes up before it is passed on, so the projectile carries the same number that
    // strikeAround uses for this throw.
    currentWeapon->activate(object().forward(), ++throwCount);
    PlaySound(playerState == kGun ? "gun_rifle_shot_04" : "Throwing", 1);
    currentWeapon = {};
    lastThrow = Time::now();
}

void BKCharacter::onTriggerEnter(Collider& other) {
    if (!isDead) OnCollionEnter(other.object());
}

void BKCharacter::OnCollionEnter(Object& other) {
    const Ref<BKProjectile> projectile = other.get<BKProjectile>();
    // A weapon still in a hand is not active and does no harm, nor does a fighter's own
    // projectile.
    if (!projectile || !projectile->active || projectile->owner.get() == this) return;
    // The projectile is spent on contact, even if claimHit then finds that this throw has already
    // struck the fighter.
    other.destroy();
    PlaySound("KnifeHit", 1);
    const Ref<BKCharacter> thrower = projectile->owner;
    if (!thrower || thrower->claimHit(*this, projectile->throwNumber)) Die(other);
}

// A hit, as opposed to die(), which is the fall itself. One hit takes one layer at most: the
// booster's shield is tested first, and breaking it clears the timed shield too.
void BKCharacter::Die(Ref<Object> /*other*/) {
    if (playerState == kBoosterShield) {
        playerState = kNormal;
        breakShield();
    } else if (isShield) {
        breakShield();
    } else {
        die();
    }
}

void BKCharacter::die() {
    deadFX->object().setActive(true);
    deadFX->play();
    animationHandle->PlayAnimation("Die", kFade, false);
    battleKnife->OnCharacterDead(*this);
    characterController->setEnabled(false);
    // From here onFrame, the triggers and other fighters' strikes pass this fighter by, until
    // Revive or initialize.
    isDead = true;
}

void BKCharacter::breakShield() {
    isShield = false;
    shield->setActive(false);
    explosion->play();
    PlaySound("ShieldBreak", 1);
}

void BKCharacter::ActiveShield() {
    shield->setActive(true);
    isShield = true;
    // Stops the earlier call, which would cut the new shield short: raised at 0 and again at 2
    // seconds, it lasts until 5, not 3.
    hideShieldCall.stop();
    hideShieldCall = after(kShieldSeconds, [this] { HideShield(); });
}

void BKCharacter::HideShield() {
    isShield = false;
    // The booster's shield has no time limit, so its model stays visible when a timed shield runs
    // out.
    if (playerState != kBoosterShield) shield->setActive(false);
}

void BKCharacter::ActiveSkill(int skill) {
    if (skill == kSkillGun) {
        playerState = kGun;
        if (currentWeapon) currentWeapon->object().destroy();
        // The hand must be empty before EquipWeapon, which otherwise returns early and leaves the
        // knife there.
        currentWeapon = {};
        currentAnimution = bullet;
        if (animationHandle->gun) animationHandle->gun->setActive(true);
        EquipWeapon();
    } else if (skill == kSkillShield) {
        // The booster's shield replaces the timed one, and lasts until a hit breaks it.
        hideShieldCall.stop();
        isShield = false;
        shield->setActive(true);
        playerState = kBoosterShield;
    } else if (skill == kSkillSpeed) {
        speed *= 2;
    }
}

void BKCharacter::Revive() {
    shield->setActive(true);
    isShield = true;
    deadFX->stop();
    characterController->setEnabled(true);
    isDead = false;
    battleKnife->gameState = GameState::Playing;
    animator().rebind();
    battleKnife->OnCharacterRevive(*this);
    hideShieldCall.stop();
    hideShieldCall = after(kReviveShieldSeconds, [this] { HideShield(); });
    // If no other fighter is left a second later, the level ends as won. The shield of 1.5 seconds
    // outlasts this check.
    after(kReviveCheckSeconds, [this] { CheckEndGame(); });
}

void BKCharacter::CheckEndGame() {
    if (battleKnife->otherLeftAlive <= 0) battleKnife->EndGame(true);
}

void BKCharacter::PlaySound(std::string_view clipName, float volume) {
    if (!audioSource) audioSource = object().get<AudioSource>();
    // A name that matches no clip in soundFX plays nothing.
    const auto clip = std::ranges::find_if(soundFX, [&](const AudioClipPtr& c) { return c && c->name() == clipName; });
    if (clip != soundFX.end() && audioSource) audioSource->playOneShot(*clip, volume);
}

void BKCharacter::HandleFalling(Object& groundCheck, float rayLength, LayerMask groundLayer) {
    if (!physics::raycast({groundCheck.position(), axis::down}, rayLength, groundLayer)) {
        characterController->move(axis::down * kFallPerFrame);
    }
}

Ref<BKCharacter> BKCharacter::nearestOther(float range,
                                           const std::function<bool(const BKCharacter&)>& isCandidate) const {
    Ref<BKCharacter> nearest;
    // Starts as the range and so doubles as the limit: with a range of 10, fighters at 12, 8 and 5
    // are skipped, kept, then replaced by the one at 5. On a tie the later one in the list wins.
    float nearestDistance = range;
    for (const Ref<BKCharacter>& other : battleKnife->listCharacter) {
        if (!other || other.get() == this || !isCandidate(*other)) continue;
        const float distance = glm::distance(other->object().position(), object().position());
        if (distance > nearestDistance) continue;
        nearestDistance = distance;
        nearest = other;
    }
    return nearest;
}

void BKCharacter::lockOnNearest(const std::function<bool(const BKCharacter&)>& isCandidate) {
    // With nobody in range the target is cleared and the fighter keeps its heading.
    currentTarget = nearestOther(rangeAttack, isCandidate);
    if (currentTarget) faceLevel(currentTarget->object().position() - object().position());
}

void BKCharacter::faceLevel(Vec3 direction) {
    const Vec3 level = maths::flat(direction);
    // A direction with almost no level part gives no heading to look along, so the fighter faces
    // straight ahead instead.
    object().setRotation(maths::squaredLength(level) < 1e-10f ? maths::euler(Vec3(0)) : maths::lookRotation(level));
}

}  // namespace funfair::BK
