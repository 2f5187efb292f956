#pragma once

#include "games/action/perfect_match/base_character.h"
#include "shell/controls/joystick.h"

namespace funfair::FallGuys {

/// The player: walks by the stick while a finger is down, drags the camera after it, and shoves the bots it runs into.
class PlayerFGMovement : public BaseCharacter {
public:
    Ref<Joystick> joystick;
    /// Along the ground, 1 long or none.
    Vec3 direction{0};
    Ref<Object> m_Camera;
    /// The stick's hint, gone at the first touch.
    Ref<Object> m_BgJoystickTest;
    /// A shove is under way.
    bool atk = false;

    void setAtk() { atk = false; }

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onControllerHit(const ControllerHit& hit) override;
    void steer();
};

}  // namespace funfair::FallGuys
