#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::redlight {

/// Waits where it was built, swoops to the player when the race starts, and then trails them while play is on.
class RaceCamera : public FollowCamera {
public:
    static inline SoleInstance<RaceCamera> instance;

    /// Its turn during play, as Euler angles.
    Vec3 playAngles{0};

    /// Back to where it waited.
    void reset();
    void swoopToPlayer(Callback<> complete);

private:
    void onCreate() override;

    Vec3 startPoint_{0};
    Vec3 startAngles_{0};
};

}  // namespace funfair::redlight
