#include "games/action/battle_knife/reach_marks.h"

#include "engine/render/mesh_renderer.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
void ReachMarks::onLateFrame() {
    const BattleKnife& game = *fighter->battleKnife;
    const bool isFighting = game.gameState == GameState::Playing && !fighter->isDead;
    if (ring) {
        ring->setActive(isFighting);
        const bool isFoeInReach = std::ranges::any_of(game.listCharacter, [&](const Ref<BKCharacter>& other) {
            return other && other != fighter &&
                   glm::distance(other->object().position(), fighter->object().position()) <= fighter->rangeAttack;
        });
        ringRenderer->tint = isFoeInReach ? ringReady : ringIdle;
        return;
    }
    const auto* bot = dynamic_cast<const BKOtherCharacter*>(fighter.get());
    const bool isWatching = isFighting && bot && bot->isActive;
    fan->setActive(isWatching && bot->state != BotState::LookingAround);
    round->setActive(isWatching && bot->state == BotState::LookingAround);
}

}  // namespace funfair::BK
