/*
 * Moves the obstacles and the elevator doors: sliders by velocity and wall triggers, gloves and
 * doors by tweens.
 */
#include "games/action/timed_run/obstacles.h"

#include "engine/tween/alternate.h"

namespace funfair::timed_run {
namespace {

constexpr float kPunchScale = -5;
constexpr float kDoorTravel = 5;
constexpr float kDoorSeconds = 1;

}  // namespace

void Slider::onTriggerEnter(Collider& other) {
    const Layer layer = other.object().layer();
    if (layer == Layer(kLeftWallLayer)) {
        // The direction is set, not negated, so touching the same wall twice still sends the
        // slider away from it.
        rb->setVelocity(axis::right * speed);
    } else if (layer == Layer(kRightWallLayer)) {
        rb->setVelocity(axis::left * speed);
    }
}

void PunchingGlove::onFirstFrame() {
    // Each stroke takes time seconds: with time 1 and id 0, the scale reaches -5 in the first
    // second and 0 in the next.
    tween::alternate(*this, id == 0,
                     [this](bool isOut) { return tween::scaleX(object(), isOut ? kPunchScale : 0, time).ease(ease); });
}

void Elevator::setDoors(std::string_view manage) {
    // Any word but "open" shuts the doors, and shut means local x 0 for both.
    const float open = manage == "open" ? kDoorTravel : 0;
    tween::moveLocalX(*rightDoor, open, kDoorSeconds);
    tween::moveLocalX(*leftDoor, -open, kDoorSeconds);
}

}  // namespace funfair::timed_run
