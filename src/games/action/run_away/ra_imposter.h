#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "games/action/run_away/ra_animation_handle.h"

namespace funfair::RA {

class RunAway;

/// A pursuer. When told to attack it dashes forward, winds up a bite while its bar fills, and strikes its lane.
class RAImposter : public Component {
public:
    Ref<RunAway> manager;
    Ref<RAAnimationHandle> animationHandle;
    Ref<ParticleSystem> deathObj;
    /// The wind-up of a bite, in seconds.
    float attackTime = 0.8f;
    /// Its parent is the warning bar.
    Ref<ui::Image> fillWaring;

    /// Dashing, biting or falling back.
    bool isPerfomingAction = false;
    /// What is left of the wind-up; -1 while no bite is coming.
    float attackTimer = -1;
    bool isDie = false;

    void initialize(RunAway& runAway);
    void ResetCharacter();
    void Attack();
    /// Runs into the wall at `pos`, and falls.
    void Die(Vec3 pos);

private:
    void onFrame() override;
    void bite();
    Routine dash();
    Routine crash(float duration, Vec3 wall);
    Routine startRunning(float delay);

    Task action;
};

}  // namespace funfair::RA
