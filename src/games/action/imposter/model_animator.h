#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::imposter {

/// The bridge between a monster and its animated model.
class ModelAnimator : public Component {
public:
    Ref<Animator> animator;

    /// Takes the animator of its own object.
    void initialize() { animator = object().get<Animator>(); }
    /// Fades to a state over `transitionTime` of its length.
    void play(std::string_view stateName, float transitionTime) {
        animator->crossFadeNormalised(stateName, transitionTime);
    }
};

}  // namespace funfair::imposter
