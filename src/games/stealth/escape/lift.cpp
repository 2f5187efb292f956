/*
 * Slides a pair of doors apart when the player walks into the trigger, and later shuts them and
 * raises the car. Each move counts from where the part stands, so the opening must finish before
 * the closing starts.
 */
#include "games/stealth/escape/lift.h"

#include "engine/physics/collider.h"

namespace funfair::escape {
namespace {

constexpr float kDoorSeconds = 2;
constexpr float kRiseSeconds = 5;

}  // namespace

void Lift::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    // Off after the first entry, since a second opening would add another kDoorTravel.
    if (const Ref<Collider> own = object().get<Collider>()) own->setEnabled(false);
    openDoors();
}

void Lift::openDoors() {
    tween::moveLocalX(*rightDoor, rightDoor->localPosition().x + kDoorTravel, kDoorSeconds);
    tween::moveLocalX(*leftDoor, leftDoor->localPosition().x - kDoorTravel, kDoorSeconds);
}

void Lift::closeDoors() {
    if (sign) sign->setActive(false);
    tween::moveLocalX(*rightDoor, rightDoor->localPosition().x - kDoorTravel, kDoorSeconds);
    // Both doors take the same time, so the end of this one alone can start the rise.
    tween::moveLocalX(*leftDoor, leftDoor->localPosition().x + kDoorTravel, kDoorSeconds)
        .onComplete({this, [this] { tween::moveLocalY(*car, car->localPosition().y + kRise, kRiseSeconds); }});
}

}  // namespace funfair::escape
