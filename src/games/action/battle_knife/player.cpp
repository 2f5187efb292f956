/*
 * Turns the stick into walking and its release into an attack. The base step runs first, since it
 * refreshes the countdown and isInteracting, on which the rest depends. An attack here only starts
 * a clip; the weapon leaves when the clip's event reaches throwKnife.
 */
#include "games/action/battle_knife/player.h"

#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
namespace {

constexpr float kFade = 0.1f;
constexpr float kStill = 1e-10f;

}  // namespace

void Player::initialize(BattleKnife& manager, int index) {
    Fighter::initialize(manager, index);
    object().setEuler({0, 180, 0});
    joystick = manager.joystick;
}

void Player::step() {
    Fighter::step();
    moveAmount = 0;
    if (LevelLife::instance->isPlaying()) {
        if (!isInteracting) {
            walk();
            fall();
        }
        if (joystick->isPointerUp) lockOn();
        if (target && attackLeft <= 0 && joystick->isPointerUp) {
            attack();
            // Also orders the next weapon: Fighter::step fills the hand when this runs out.
            attackLeft = attackSeconds;
        }
    }
    animator().setFloat("speed", moveAmount);
}

void Player::walk() {
    arrow->setActive(false);
    if (std::ssize(game->fighters) > 1) {
        const auto anyone = [](const Fighter&) { return true; };
        // No range limit, so the arrow points at foes beyond reach too.
        if (const Ref<Fighter> nearest = nearestOther(std::numeric_limits<float>::max(), anyone)) {
            arrow->setActive(true);
            const Vec3 towards = maths::flat(nearest->object().position() - object().position());
            if (maths::squaredLength(towards) > kStill) arrow->setRotation(maths::lookRotation(towards));
        }
    }

    const Vec2 stick = joystick->direction();
    const Vec3 direction(stick.x, 0, stick.y);
    characterController->move(direction * speed * Time::delta());
    const bool isMoving = maths::squaredLength(direction) >= kStill;
    moveAmount = isMoving ? 1 : 0;
    // Comes before lockOn in the frame, so that the turn towards a target is not undone.
    object().setRotation(isMoving ? maths::lookRotation(direction) : maths::euler(Vec3(0)));
}

void Player::lockOn() {
    lockOnNearest([](const Fighter&) { return true; });
}

void Player::attack() {
    model->play(playerState == kGun ? "PistolShoot" : "ThrowKnife", kFade, true);
}

void Player::knockOut(Ref<Object> other) {
    // Outside play a hit costs neither shield nor life.
    if (LevelLife::instance->isPlaying()) Fighter::knockOut(std::move(other));
}

}  // namespace funfair::battle_knife
