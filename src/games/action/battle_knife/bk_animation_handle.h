#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::BK {

class BKCharacter;

/// The bridge between a fighter and its animated model: it plays the fighter's states and passes on the attack
/// clips' event that lets go of the weapon.
class BKAnimationHandle : public Component {
public:
    Ref<Animator> animator;
    /// Holds the weapon.
    Ref<Object> hand;
    /// Shown in the hand while the fighter has a gun, if the model has one.
    Ref<Object> gun;
    Ref<BKCharacter> character;

    /// Shows the model and binds it to its fighter.
    void initialize(BKCharacter& fighter);
    /// Fades to a state over `crossFade` of its length, and says whether an attack is playing.
    void PlayAnimation(std::string_view stateName, float crossFade, bool isInteracting);
    /// The attack clips' event.
    void ThrowKnife();
};

}  // namespace funfair::BK
