#pragma once

#include "engine/animation/animator.h"
#include "prelude/prelude.h"

namespace funfair::battle_knife {

class Fighter;

/// The bridge between a fighter and its animated model: it plays the fighter's states and passes on the attack
/// clips' event that lets go of the weapon.
class FighterModel : public Component {
public:
    Ref<Animator> animator;
    /// Holds the weapon.
    Ref<Object> hand;
    /// Shown in the hand while the fighter has a gun, if the model has one.
    Ref<Object> gun;
    Ref<Fighter> character;

    /// Shows the model and binds it to its fighter.
    void initialize(Fighter& fighter);
    /// Fades to a state over `crossFade` of its length, and says whether an attack is playing.
    void play(std::string_view stateName, float crossFade, bool isInteracting);
    /// The attack clips' event.
    void throwKnife();
};

}  // namespace funfair::battle_knife
