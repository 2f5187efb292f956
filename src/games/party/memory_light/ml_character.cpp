/*
 * Die wakes the effect's object before playing it; ResetCharacter empties the effect and switches
 * that object off again.
 */
#include "games/party/memory_light/ml_character.h"

namespace funfair::memory_light {

void MLCharacter::ResetCharacter() {
    deathFX->stop();
    deathFX->clear();
    deathFX->object().setActive(false);
    animator->play("Idle");
}

void MLCharacter::Die() {
    deathFX->object().setActive(true);
    deathFX->play();
    animator->crossFade("Dead", 0.1f);
}

}  // namespace funfair::memory_light
