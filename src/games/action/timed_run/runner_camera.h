#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::timed_run {

/// Looks down the course from the start while the level waits, rises over the runner and follows it, and at the
/// finish comes down to watch it dance.
class RunnerCamera : public FollowCamera {
public:
    enum class Mode { Start, Follow, End, None };

    static inline SoleInstance<RunnerCamera> instance;

    /// Set once the view has risen to the pose of play, and cleared at the finish or when the run is over.
    bool isFollowingRunner = false;

    /// To the pose of the start screen.
    void takeStartPose();
    void setMode(Mode mode);
    /// From the start screen up to the pose of play, which lets the runner go when it is there.
    void startPlayView();
    /// A step of following, which the runner asks for each frame before it moves. It never goes further back than the
    /// pose of play.
    void followRunner();

private:
    void onCreate() override { instance.set(*this); }
    void letGo();
};

}  // namespace funfair::timed_run
