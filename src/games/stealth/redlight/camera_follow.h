#pragma once

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// Waits where it was built, swoops to the player when the race starts, and then trails them.
class CameraFollow : public Component {
public:
    static inline SoleInstance<CameraFollow> instance;

    Ref<Object> target;
    /// Its pose during play: from the target, and as Euler angles.
    Vec3 offset{0};
    Vec3 rotation{0};
    float speedMove = 5;

    /// Back to where it waited.
    void reset();
    void MoveToPlayer(Callback<> complete);

private:
    void onCreate() override;
    void onLateFrame() override;

    Vec3 startPoint{0};
    Vec3 startAngle{0};
};

}  // namespace funfair::HideAndSeek
