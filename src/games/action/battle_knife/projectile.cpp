#include "games/action/battle_knife/projectile.h"

#include "engine/physics/physics.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
namespace {

constexpr float kSpinDegreesPerSecond = 500;
constexpr float kFlightSeconds = 5;
/// Long enough for its puff to play out.
constexpr float kStoppedSeconds = 0.6f;

}  // namespace

void Projectile::initialize(Fighter& holder) {
    owner = holder;
    object().setLocalPosition(heldPosition);
    object().setLocalEuler(heldRotation);
    collider->setEnabled(false);
    mesh->setActive(!isBullet);
    isFlying = false;
}

void Projectile::activate(Vec3 direction, int number) {
    throwNumber = number;
    collider->setEnabled(true);
    mesh->setActive(true);
    // Out of the hand, but still below the game, so that it goes with it.
    object().setParent(owner->game->object());
    object().setRotation(maths::lookRotation({direction.x, 0, direction.z}));
    isFlying = true;
    object().destroy(kFlightSeconds);
}

void Projectile::onFrame() {
    if (!isFlying) return;
    static const Layer cover(kGroundLayer);
    const float step = speed * Time::delta();
    mesh->rotateLocal({kSpinDegreesPerSecond * Time::delta(), 0, 0});
    // Cover stops it, so that a fighter can hide behind it.
    if (const auto hit = physics::raycast({object().position(), object().forward()}, step, cover)) {
        if (stopped) stopped->play();
        isFlying = false;
        collider->setEnabled(false);
        object().setPosition(hit->point);
        mesh->setActive(false);
        object().destroy(kStoppedSeconds);
        return;
    }
    object().translate(object().forward() * step);
}

}  // namespace funfair::battle_knife
