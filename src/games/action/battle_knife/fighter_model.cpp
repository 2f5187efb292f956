/*
 * Starts a fade and sets the attack bool together, which Fighter::step reads back, and forwards
 * the clip's event to the fighter that initialize must first have bound.
 */
#include "games/action/battle_knife/fighter_model.h"

#include "games/action/battle_knife/fighter.h"

namespace funfair::battle_knife {

void FighterModel::initialize(Fighter& fighter) {
    object().setActive(true);
    character = fighter;
}

void FighterModel::play(std::string_view stateName, float crossFade, bool isInteracting) {
    animator->crossFadeNormalised(stateName, crossFade);
    animator->setBool(kInteracting, isInteracting);
}

void FighterModel::throwKnife() {
    if (character) character->throwKnife();
}

}  // namespace funfair::battle_knife
