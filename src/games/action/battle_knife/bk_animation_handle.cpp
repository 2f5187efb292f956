/*
 * Plays a fighter's animation states and passes the throw event back to the fighter. The flag set
 * with each state is what BKCharacter::DoUpdate reads back as isInteracting.
 */
#include "games/action/battle_knife/bk_animation_handle.h"

#include "games/action/battle_knife/bk_character.h"

namespace funfair::BK {

void BKAnimationHandle::initialize(BKCharacter& fighter) {
    object().setActive(true);
    character = fighter;
}

void BKAnimationHandle::PlayAnimation(std::string_view stateName, float crossFade, bool isInteracting) {
    animator->crossFadeNormalised(stateName, crossFade);
    animator->setBool(kInteracting, isInteracting);
}

void BKAnimationHandle::ThrowKnife() {
    // An event that comes before initialize has bound a fighter is dropped.
    if (character) character->ThrowKnife();
}

}  // namespace funfair::BK
