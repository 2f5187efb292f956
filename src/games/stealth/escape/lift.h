#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::escape {

/// The elevator: its doors open as the player comes in, close behind it, and the car rises.
class Lift : public Component {
public:
    static constexpr float kDoorTravel = 5;
    static constexpr float kRise = 50;

    Ref<Object> rightDoor, leftDoor;
    /// The walk in, in order.
    std::vector<Ref<Object>> route;
    /// The car, which the player rides.
    Ref<Object> car;
    /// The EXIT sign over the doors, which goes out as they close behind the player: left lit, it read through the
    /// dimmed backdrop of the win panel as one of the panel's words.
    Ref<Object> sign;

    void openDoors();
    void closeDoors();

private:
    void onTriggerEnter(Collider& other) override;
};

/// The overlay of a death.
class DeathPanel : public Component {
public:
    Ref<Animator> animator;

private:
    void onEnable() override {
        if (animator) animator->setTrigger("Death");
    }
};

}  // namespace funfair::escape
