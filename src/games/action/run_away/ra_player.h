#pragma once

#include "engine/particles/particle_system.h"
#include "games/action/run_away/ra_animation_handle.h"

namespace funfair::RA {

class RunAway;

/// The runner: it keeps to one of three lanes, and changes lane at a sideways swipe.
class RAPlayer : public Component {
public:
    /// The lanes lie this far apart.
    static constexpr float kLaneWidth = 3.5f;

    Ref<RAAnimationHandle> animator;
    Ref<ParticleSystem> deadObj;
    Ref<RunAway> manager;
    /// A lane change is under way.
    bool isPerforming = false;

    void initialize(RunAway& runAway);
    void ResetPlayer();
    /// Towards -x, which is the right of the screen for a camera that faces the runner.
    void SwitchLane(bool isLeft);
    void Die();

private:
    void onFrame() override;

    Tween laneChange;
};

}  // namespace funfair::RA
