#pragma once

#include "engine/core/trail.h"
#include "prelude/prelude.h"

namespace funfair::SB {

class ShootingBattle;

/// Looks over the arena until play, then comes down behind the player and keeps with it.
class CameraHandle : public Component {
public:
    Ref<ShootingBattle> manager;
    Ref<Object> target;
    /// From the player, and as Euler angles, in play.
    Vec3 positionOffset{0};
    Vec3 eulerOffset{0};
    /// The pose before play.
    Vec3 firstPosition{0};
    Vec3 firstEuler{0};

    void initialize(ShootingBattle& shootingBattle);
    /// Moves to the play pose over `time` seconds.
    void onStart(float time);

private:
    void onLateFrame() override;

    Trail trail;
};

}  // namespace funfair::SB
