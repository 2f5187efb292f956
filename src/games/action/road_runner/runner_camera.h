#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::road_runner {

class Runner;

/// Keeps its offset from the runner, with a little lag, and slides aside while the runner crosses the course, turning
/// to keep the runner in view. The runner steps it each frame that it runs, before its own move.
class RunnerCamera : public FollowCamera {
public:
    enum class Mode { Follow, Unfollow, Win, Action };

    static inline SoleInstance<RunnerCamera> instance;

    /// The offset at the start, to which a forward leg returns.
    Vec3 originalOffset{0};
    /// Its angles at the start, from which it turns to keep the runner in view while it stands aside.
    Vec3 originalAngles{0};
    Ref<Runner> player;
    Mode mode = Mode::Follow;

    void setMode(Mode next);
    /// A step of following, which the runner asks for each frame while it runs.
    void followRunner();
    void turnLeft();
    void turnRight();
    void turnForward();
    void turnBack();
    /// Rises over the runner that was hit, so that it and what hit it stand low on the screen, under the panel that the
    /// loss brings up at once.
    void showHit();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override { run(takeStartPose()); }

    Routine takeStartPose();
    /// Turns as far as standing aside has moved it round the runner, so that the runner stays where it stood on the
    /// screen at the start, and the leg it runs along lies before it.
    void faceTheRunner();
    Routine blendOffset(float duration, Vec3 newOffset);
};

}  // namespace funfair::road_runner
