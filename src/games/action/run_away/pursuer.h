#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "games/action/run_away/animation_handle.h"

namespace funfair::run_away {

class GameManager;

/// A pursuer. When told to attack it dashes forward, winds up a bite while its bar fills, and strikes its lane.
class Pursuer : public Component {
public:
    Ref<GameManager> manager;
    Ref<AnimationHandle> animationHandle;
    Ref<ParticleSystem> deathFx;
    /// The wind-up of a bite, in seconds.
    float attackTime = 0.8f;
    /// Its parent is the warning bar.
    Ref<ui::Image> warningFill;

    /// Dashing, biting or falling back.
    bool isBusy = false;
    /// What is left of the wind-up; -1 while no bite is coming.
    float attackTimer = -1;
    bool isDie = false;

    void initialize(GameManager& runAway);
    void reset();
    void attack();
    /// Runs into the wall at `pos`, and falls.
    void die(Vec3 pos);

private:
    void onFrame() override;
    void bite();
    Routine dash();
    Routine crash(float duration, Vec3 wall);
    Routine startRunning(float delay);

    Task action;
};

}  // namespace funfair::run_away
