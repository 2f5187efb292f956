#pragma once

#include "engine/core/trail.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::timed_run {

/// Looks down the course from the start while the level waits, rises over the runner and follows it, and at the
/// finish comes down to watch it dance.
class CameraFollow : public Component {
public:
    enum class Mode { Start, Follow, End, None };

    static inline SoleInstance<CameraFollow> instance;

    /// From the runner, while following.
    Vec3 offset{0};
    Ref<Object> player;
    bool allowCameraFollow = false;
    Trail trail;

    /// To the pose of the start screen.
    void takeStartPose();
    void setMode(Mode mode);
    /// From the start screen up to the pose of play, which lets the runner go when it is there.
    void startPlayView();
    /// A step of following, which the runner asks for each frame.
    void follow();

private:
    void onCreate() override { instance.set(*this); }
    void letGo();
};

}  // namespace funfair::timed_run
