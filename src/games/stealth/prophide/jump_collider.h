#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::HN {

/// Throws whoever enters onto a landing point, which lies outside it.
class JumpCollider : public Component {
public:
    Ref<Animator> animator;
    /// A jump with `fxWater` is the tutorial's water jump. `fxWaterBan` is its splash once the water is dirty.
    Ref<ParticleSystem> fxWater, fxWaterBan;
    Ref<Object> posJump, posStartJump;

    void JumpAction() { animator->play("JumpAction"); }
    void FallAction() { animator->play("JumpAction_2"); }
};

}  // namespace funfair::HN
