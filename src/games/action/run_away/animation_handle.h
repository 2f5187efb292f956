#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::run_away {

/// The bridge between a character and its animated model.
class AnimationHandle : public Component {
public:
    Ref<Animator> animator;

    /// Back to the model's first pose, with every parameter at zero.
    void initialize() { animator->rebind(); }
    /// Fades to a state over `normalisedTime` of its length, on that state's own layer.
    void playState(std::string_view stateName, float normalisedTime) {
        animator->crossFadeNormalised(stateName, normalisedTime);
    }
};

}  // namespace funfair::run_away
