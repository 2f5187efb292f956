#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::Escape {

/// The elevator: its doors open as the player comes in, close behind it, and the car rises.
class ThangMay : public Component {
public:
    static constexpr float kDoorTravel = 5;
    static constexpr float kRise = 50;

    Ref<Object> rightDoor, leftDoor;
    /// The walk in, in order.
    std::vector<Ref<Object>> paths;
    /// The car, which the player rides.
    Ref<Object> thang;

    void OpenTheDoor();
    void CloseTheDoor();

private:
    void onTriggerEnter(Collider& other) override;
};

/// The overlay of a death.
class PanelDeath : public Component {
public:
    Ref<Animator> ani;

private:
    void onEnable() override {
        if (ani) ani->setTrigger("Death");
    }
};

}  // namespace funfair::Escape
