#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::timed_run {

/// The runner: it runs straight on while a finger is held, against the clock.
class Runner : public Component {
public:
    static inline SoleInstance<Runner> instance;

    float speed = 6;
    Ref<Animator> animator;
    Ref<ParticleSystem> hitFx;
    Ref<Collider> capsule;
    /// Input is taken.
    bool allowAction = false;
    /// The runner may move, and the clock runs.
    bool allowMove = false;
    /// The death at the end of time is still to come.
    bool isTimeOutDeathDue = true;
    /// 1 while running.
    float moveAmount = 0;

    /// "start": turns to run down the course, then may move. "end": turns to the camera, then dances.
    void act(std::string_view action);
    void turnAround();
    /// 4 dances, 3 falls; others do nothing.
    void playAnimation(int animationId);
    void moveAhead();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    void runOutOfTime();
    void hit();
    void finish();
};

}  // namespace funfair::timed_run
