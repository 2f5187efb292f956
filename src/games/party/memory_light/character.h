#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::memory_light {

/// The player's toy, which watches the balls, dances on a win and bursts on a loss.
class Character : public Component {
public:
    Ref<Animator> animator;
    Ref<ParticleSystem> deathFx;

    /// Standing, with no burst showing.
    void reset();
    void die();
};

}  // namespace funfair::memory_light
