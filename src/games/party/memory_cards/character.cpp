/*
 * Returns the toy to standing or plays its death, switching the burst's node on before playing it.
 */
#include "games/party/memory_cards/character.h"

namespace funfair::memory_cards {

void Character::reset() {
    if (deathFx) {
        deathFx->stop();
        deathFx->clear();
        deathFx->object().setActive(false);
    }
    animator->play("Idle");
}

void Character::die() {
    deathFx->object().setActive(true);
    animator->play("Dead");
    deathFx->play();
}

}  // namespace funfair::memory_cards
