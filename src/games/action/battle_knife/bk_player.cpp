/*
 * Turns the joystick into movement and the release of it into attacks. In play, each frame first
 * moves and turns the player by the stick, then, with the pointer up, turns them to the nearest
 * fighter in range and attacks once the weapon countdown is over. Movement waits while an attack
 * clip plays.
 */
#include "games/action/battle_knife/bk_player.h"

#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
namespace {

constexpr float kFade = 0.1f;
// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kStill = 1e-10f;

}  // namespace

void BKPlayer::initialize(BattleKnife& manager, int idx) {
    BKCharacter::initialize(manager, idx);
    // Faces the camera, which waits behind on the negative z side.
    object().setEuler({0, 180, 0});
    joystick = manager.joystick;
}

void BKPlayer::DoUpdate() {
    BKCharacter::DoUpdate();
    moveAmount = 0;
    if (battleKnife->gameState == GameState::Playing) {
        if (!isInteracting) {
            HandleMovement();
            HandleFalling();
        }
        // Follows HandleMovement, which turns an idle player straight ahead; in the other order
        // that would undo the aim.
        if (joystick->isPointerUp) HandleLockTarget();
        if (currentTarget && attackSpeedTimer <= 0 && joystick->isPointerUp) {
            HandleAttack();
            attackSpeedTimer = attackRate;
        }
    }
    animator().setFloat("speed", moveAmount);
}

void BKPlayer::HandleMovement() {
    arrow->setActive(false);
    if (std::ssize(battleKnife->listCharacter) > 1) {
        const auto anyone = [](const BKCharacter&) { return true; };
        // The arrow points at the nearest fighter at any distance, whereas attacks look no further
        // than rangeAttack.
        if (const Ref<BKCharacter> nearest = nearestOther(std::numeric_limits<float>::max(), anyone)) {
            arrow->setActive(true);
            const Vec3 towards = maths::flat(nearest->object().position() - object().position());
            if (maths::squaredLength(towards) > kStill) arrow->setRotation(maths::lookRotation(towards));
        }
    }

    const Vec2 stick = joystick->direction();
    const Vec3 direction(stick.x, 0, stick.y);
    // A half-pushed stick walks at half speed, yet moveAmount below is either 0 or 1.
    characterController->move(direction * speed * Time::delta());
    const bool isMoving = maths::squaredLength(direction) >= kStill;
    moveAmount = isMoving ? 1 : 0;
    object().setRotation(isMoving ? maths::lookRotation(direction) : maths::euler(Vec3(0)));
}

void BKPlayer::HandleLockTarget() {
    lockOnNearest([](const BKCharacter&) { return true; });
}

void BKPlayer::HandleAttack() {
    animationHandle->PlayAnimation(playerState == kGun ? "PistolShoot" : "ThrowKnife", kFade, true);
}

void BKPlayer::Die(Ref<Object> other) {
    // Outside play a hit is dropped before the shields are looked at, so it cannot use one up.
    if (battleKnife->gameState == GameState::Playing) BKCharacter::Die(std::move(other));
}

}  // namespace funfair::BK
