#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"

namespace funfair::SB {

class ShootingBattle;

/// Looks over the arena until play, then comes down behind the player and keeps with it while the round is fought.
class CameraHandle : public FollowCamera {
public:
    Ref<ShootingBattle> manager;
    /// Its turn in play, as Euler angles.
    Vec3 eulerOffset{0};
    /// The pose before play.
    Vec3 firstPosition{0};
    Vec3 firstEuler{0};

    void initialize(ShootingBattle& shootingBattle);
    /// Moves to the play pose over `time` seconds.
    void onStart(float time);

private:
    bool isFollowing() const override;
};

}  // namespace funfair::SB
