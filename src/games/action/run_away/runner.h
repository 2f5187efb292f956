#pragma once

#include "engine/particles/particle_system.h"
#include "games/action/run_away/animation_handle.h"

namespace funfair::run_away {

class GameManager;

/// The runner: it keeps to one of three lanes, and changes lane at a sideways swipe.
class Runner : public Component {
public:
    /// The lanes lie this far apart.
    static constexpr float kLaneWidth = 3.5f;

    Ref<AnimationHandle> animator;
    Ref<ParticleSystem> deathFx;
    Ref<GameManager> manager;
    /// A lane change is under way.
    bool isPerforming = false;

    void initialize(GameManager& runAway);
    void reset();
    /// Towards -x, which is the right of the screen for a camera that faces the runner.
    void switchLane(bool isLeft);
    void die();

private:
    void onFrame() override;

    Tween laneChange;
};

}  // namespace funfair::run_away
