#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::memory_cards {

/// The player's toy, who watches the cards, dances on a win and bursts when time runs out.
class MCCharacter : public Component {
public:
    Ref<ParticleSystem> deathObj;
    Ref<Animator> animator;

    /// Standing, with no burst showing.
    void ResetCharacter();
    void Die();
};

}  // namespace funfair::memory_cards
