/*
 * Parts the elevator's doors when the player walks into its trigger; closing them later sends the
 * car up.
 */
#include "games/stealth/escape/thang_may.h"

#include "engine/physics/collider.h"

namespace funfair::Escape {
namespace {

constexpr float kDoorSeconds = 2;
constexpr float kRiseSeconds = 5;

}  // namespace

void ThangMay::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    // Without this, a second entry would push the doors 5 further apart, as their targets are
    // relative.
    if (const Ref<Collider> own = object().get<Collider>()) own->setEnabled(false);
    OpenTheDoor();
}

void ThangMay::OpenTheDoor() {
    tween::moveLocalX(*rightDoor, rightDoor->localPosition().x + kDoorTravel, kDoorSeconds);
    tween::moveLocalX(*leftDoor, leftDoor->localPosition().x - kDoorTravel, kDoorSeconds);
}

// Needs the doors fully open: one only 3 out would end 2 past shut.
void ThangMay::CloseTheDoor() {
    tween::moveLocalX(*rightDoor, rightDoor->localPosition().x - kDoorTravel, kDoorSeconds);
    // Both doors take equally long, so the left one's end alone starts the rise.
    tween::moveLocalX(*leftDoor, leftDoor->localPosition().x + kDoorTravel, kDoorSeconds)
        .onComplete({this, [this] { tween::moveLocalY(*thang, thang->localPosition().y + kRise, kRiseSeconds); }});
}

}  // namespace funfair::Escape
