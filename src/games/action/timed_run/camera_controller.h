#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::GT {

/// Looks down the course from the start while the level waits, rises over the runner and follows it, and at the
/// finish comes down to watch it dance.
class CameraController : public FollowCamera {
public:
    enum class MyCamera { start, follow, end, noone };

    static inline SoleInstance<CameraController> instance;

    bool allowCameraFollow = false;

    /// To the pose of the start screen.
    void CameraStart();
    void CameraHandle(MyCamera myCamera);
    /// From the start screen up to the pose of play, which lets the runner go when it is there.
    void CameraAction();
    /// A step of following, which the runner asks for each frame after it moves. It never goes further back than the
    /// pose of play.
    void followRunner();

private:
    void onCreate() override { instance.set(*this); }
    void letGo();
};

}  // namespace funfair::GT
