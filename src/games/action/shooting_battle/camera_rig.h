#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"

namespace funfair::shooting_battle {

class ShootingBattle;

/// Looks over the arena until play, then comes down behind the player and keeps with it while the level is played.
class CameraRig : public FollowCamera {
public:
    /// Its turn in play, as Euler angles.
    Vec3 playAngles{0};
    /// The pose before play.
    Vec3 openingPosition{0};
    Vec3 openingAngles{0};

    void initialize(ShootingBattle& shootingBattle);
    /// Moves to the play pose over `time` seconds.
    void moveToPlay(float time);
};

}  // namespace funfair::shooting_battle
