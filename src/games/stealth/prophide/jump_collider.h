#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

/// Throws whoever enters onto a landing point, which lies outside it.
class JumpCollider : public Component {
public:
    Ref<Animator> animator;
    /// A jump with `fxWater` is the tutorial's water jump. `dirtySplash` is its splash once the water is dirty.
    Ref<ParticleSystem> fxWater, dirtySplash;
    Ref<Object> landingPoint, takeOffPoint;
    /// Takes off and lands straight across from where the body entered, along the volume's width, instead of at the
    /// two points themselves: a way out of water over a long rim.
    bool keepsAcross = false;

    void playJump() { animator->play("JumpAction"); }
    void playFall() { animator->play("JumpAction_2"); }
};

}  // namespace funfair::prophide
