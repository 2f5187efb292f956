#include "games/action/battle_knife/bk_projectile.h"

#include "engine/physics/physics.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
namespace {

constexpr float kSpinDegreesPerSecond = 500;
constexpr float kFlightSeconds = 5;
/// Long enough for its puff to play out.
constexpr float kStoppedSeconds = 0.6f;

}  // namespace

void BKProjectile::initialize(BKCharacter& holder) {
    owner = holder;
    object().setLocalPosition(positionEquip);
    object().setLocalEuler(rotationEquip);
    collider->setEnabled(false);
    meshObj->setActive(!isBullet);
    active = false;
}

void BKProjectile::activate(Vec3 direction, int number) {
    throwNumber = number;
    collider->setEnabled(true);
    meshObj->setActive(true);
    // Out of the hand, but still below the game, so that it goes with it.
    object().setParent(owner->battleKnife->object());
    object().setRotation(maths::lookRotation({direction.x, 0, direction.z}));
    active = true;
    object().destroy(kFlightSeconds);
}

void BKProjectile::onFrame() {
    if (!active) return;
    static const Layer cover(kGroundLayer);
    const float step = speed * Time::delta();
    meshObj->rotateLocal({kSpinDegreesPerSecond * Time::delta(), 0, 0});
    // Cover stops it, so that a fighter can hide behind it.
    if (const auto hit = physics::raycast({object().position(), object().forward()}, step, cover)) {
        if (stopped) stopped->play();
        active = false;
        collider->setEnabled(false);
        object().setPosition(hit->point);
        meshObj->setActive(false);
        object().destroy(kStoppedSeconds);
        return;
    }
    object().translate(object().forward() * step);
}

}  // namespace funfair::BK
