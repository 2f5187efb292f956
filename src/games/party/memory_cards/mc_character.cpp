/*
 * Switches the toy between standing idle and its death burst; a reset also clears particles
 * already in the air before hiding their object.
 */
#include "games/party/memory_cards/mc_character.h"

namespace funfair::memory_cards {

void MCCharacter::ResetCharacter() {
    if (deathObj) {
        deathObj->stop();
        deathObj->clear();
        deathObj->object().setActive(false);
    }
    animator->play("Idle");
}

void MCCharacter::Die() {
    deathObj->object().setActive(true);
    animator->play("Dead");
    deathObj->play();
}

}  // namespace funfair::memory_cards
