#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::memory_cards {

/// The player's toy, who watches the cards, dances on a win and bursts when time runs out.
class Character : public Component {
public:
    Ref<ParticleSystem> deathFx;
    Ref<Animator> animator;

    /// Standing, with no burst showing.
    void reset();
    void die();
};

}  // namespace funfair::memory_cards
