#pragma once

#include "engine/core/trail.h"
#include "prelude/prelude.h"

namespace funfair::shooting_battle {

class ShootingBattle;

/// Looks over the arena until play, then comes down behind the player and keeps with it.
class CameraRig : public Component {
public:
    Ref<ShootingBattle> game;
    Ref<Object> target;
    /// From the player, and as Euler angles, in play.
    Vec3 playOffset{0};
    Vec3 playAngles{0};
    /// The pose before play.
    Vec3 openingPosition{0};
    Vec3 openingAngles{0};

    void initialize(ShootingBattle& shootingBattle);
    /// Moves to the play pose over `time` seconds.
    void moveToPlay(float time);

private:
    void onLateFrame() override;

    Trail trail_;
};

}  // namespace funfair::shooting_battle
