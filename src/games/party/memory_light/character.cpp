/*
 * Returns the toy to idle with its burst cleared and hidden, or shows the burst while blending
 * into the death animation.
 */
#include "games/party/memory_light/character.h"

namespace funfair::memory_light {

void Character::reset() {
    deathFx->stop();
    deathFx->clear();
    deathFx->object().setActive(false);
    animator->play("Idle");
}

void Character::die() {
    deathFx->object().setActive(true);
    deathFx->play();
    animator->crossFade("Dead", 0.1f);
}

}  // namespace funfair::memory_light
