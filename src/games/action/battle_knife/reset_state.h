#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::battle_knife {

/// Sets one of the animator's bools whenever a state is entered: the locomotion state carries
/// `{"isInteracting", false}`, so that a fighter moves again once an attack is over.
struct ResetState {
    std::string stateName;
    bool status = false;

    void attachTo(AnimatorState& state) const { state.setsOnEnter(stateName, status); }
};

}  // namespace funfair::battle_knife
