#pragma once

#include "games/action/perfect_match/contestant.h"
#include "shell/controls/joystick.h"

namespace funfair::perfect_match {

/// The player: walks by the stick while a finger is down, drags the camera after it, and shoves the bots it runs into.
class Player : public Contestant {
public:
    Ref<Joystick> joystick;
    /// Along the ground, 1 long or none.
    Vec3 direction{0};
    Ref<Object> cameraRig;
    /// The stick's hint, gone at the first touch.
    Ref<Object> hint;
    /// A shove is under way.
    bool isShoving = false;

    void endShove() { isShoving = false; }

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onControllerHit(const ControllerHit& hit) override;
    void steer();
};

}  // namespace funfair::perfect_match
