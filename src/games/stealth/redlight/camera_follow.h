#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// Waits where it was built, swoops to the player when the race starts, and then trails them while play is on.
class CameraFollow : public FollowCamera {
public:
    static inline SoleInstance<CameraFollow> instance;

    /// Its turn during play, as Euler angles.
    Vec3 rotation{0};

    /// Back to where it waited.
    void reset();
    void MoveToPlayer(Callback<> complete);

private:
    void onCreate() override;

    Vec3 startPoint{0};
    Vec3 startAngle{0};
};

}  // namespace funfair::HideAndSeek
