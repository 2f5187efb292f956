/*
 * Drives a bot by a timer that switches it between walking and looking around. Each active frame
 * updates that state, walks if no attack clip is playing, then looks for a target and starts an
 * attack if the weapon countdown has run out. The attack only starts the clip; the weapon leaves
 * the hand when the clip's event calls ThrowKnife.
 */
#include "games/action/battle_knife/bk_other_character.h"

#include "engine/physics/physics.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
namespace {

constexpr float kFade = 0.1f;
/// A bot turns away from a wall this far ahead, looking from this high.
constexpr float kFeelerLength = 3;
constexpr float kFeelerHeight = 1;

}  // namespace

void BKOtherCharacter::initialize(BattleKnife& manager, int idx) {
    BKCharacter::initialize(manager, idx);
    isActive = false;
    refreshTime = Random::range(3, 5);
    HandleRotate();
    state = BotState::Waiting;
}

void BKOtherCharacter::activate() {
    state = BotState::Moving;
    isActive = true;
}

void BKOtherCharacter::DoUpdate() {
    BKCharacter::DoUpdate();
    if (isActive && !isDead) {
        moveAmount = 0;
        HandleRefresh();
        if (state == BotState::Moving && !isInteracting) {
            HandleMoveAround();
            HandleFalling();
        }
        HandleLockTarget();
        // Bots hold their attacks while the player is dead, even against each other.
        if (currentTarget && attackSpeedTimer <= 0 && !battleKnife->player->isDead) {
            HandleAttack();
            // Starts the countdown at whose end the base class fills the hand again.
            attackSpeedTimer = attackRate;
        }
    }
    animator().setFloat("speed", moveAmount);
}

void BKOtherCharacter::HandleRotate() {
    // Both ends are included, so stopping at 179 gives 360 whole headings without naming the half
    // turn twice.
    object().setEuler({0, static_cast<float>(Random::inclusive(-180, 179)), 0});
}

void BKOtherCharacter::HandleRefresh() {
    if (refreshTime < 0) return;
    refreshTime -= Time::delta();
    if (refreshTime > 0) return;
    // Picked from the state that is ending, so it must come before the switch: after walking the
    // bot looks around for 1 to 2 seconds, after looking it walks for 3 to 5.
    refreshTime = state == BotState::Moving ? Random::range(1, 2) : Random::range(3, 5);
    HandleRotate();
    state = state == BotState::Moving ? BotState::LookingAround : BotState::Moving;
}

void BKOtherCharacter::HandleMoveAround() {
    static const Layer ground(kGroundLayer);
    const Ray ahead{object().position() + axis::up * kFeelerHeight, object().forward()};
    // The new heading is random and may face the wall again; the next walking frame tests it
    // afresh.
    if (physics::raycast(ahead, kFeelerLength, ground)) HandleRotate();
    characterController->move(object().forward() * speed * Time::delta());
    moveAmount = 1;
}

void BKOtherCharacter::HandleLockTarget() {
    lockOnNearest([this](const BKCharacter& other) {
        if (state == BotState::LookingAround) return true;
        const Vec3 towards = other.object().position() - object().position();
        // The limit applies to either side: at 35 degrees a fighter 30 off the heading is seen and
        // one 40 off is not.
        return maths::angleBetween(object().forward(), towards) < angleView;
    });
}

void BKOtherCharacter::HandleAttack() {
    animationHandle->PlayAnimation("ThrowKnife", kFade, true);
}

}  // namespace funfair::BK
