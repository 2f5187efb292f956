#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::RA {

/// The bridge between a character and its animated model.
class RAAnimationHandle : public Component {
public:
    Ref<Animator> animator;

    /// Back to the model's first pose, with every parameter at zero.
    void initialize() { animator->rebind(); }
    /// Fades to a state over `normalizeTime` of its length, on that state's own layer.
    void PlayAnimation(std::string_view stateName, float normalizeTime) {
        animator->crossFadeNormalised(stateName, normalizeTime);
    }
};

}  // namespace funfair::RA
