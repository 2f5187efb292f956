#pragma once

#include "engine/core/trail.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Road {

class PlayerControllerRoad;

/// Keeps its offset from the runner, with a little lag, and slides aside while the runner crosses the course.
class CameraFollowRoad : public Component {
public:
    enum class CameraController { follow, unfollow, win, action };

    static inline SoleInstance<CameraFollowRoad> instance;

    /// From the runner.
    Vec3 offset{0};
    Trail trail;
    /// The offset at the start, to which a forward leg returns.
    Vec3 originalOffset{0};
    Ref<PlayerControllerRoad> player;
    CameraController mode = CameraController::follow;

    void HandleCamera(CameraController next);
    /// A step of following, which the runner asks for each frame while it runs.
    void follow();
    void OnTurnLeft();
    void OnTurnRight();
    void OnTurnForward();
    void OnTurnBack();
    /// Rises over the runner that was hit, so that it and what hit it stand low on the screen, under the panel that the
    /// loss brings up at once.
    void showHit();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override { run(takeStartPose()); }

    Routine takeStartPose();
    Routine ChangeAngle(float duration, Vec3 newOffset);
};

}  // namespace funfair::Road
