#include "games/action/battle_knife/reach_marks.h"

#include "engine/render/mesh_renderer.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
void ReachMarks::onLateFrame() {
    const BattleKnife& game = *fighter->game;
    const bool isFighting = LevelLife::instance->isPlaying() && !fighter->isDead;
    if (ring) {
        ring->setActive(isFighting);
        const bool isFoeInReach = std::ranges::any_of(game.fighters, [&](const Ref<Fighter>& other) {
            return other && other != fighter &&
                   glm::distance(other->object().position(), fighter->object().position()) <= fighter->reach;
        });
        ringRenderer->tint = isFoeInReach ? ringReady : ringIdle;
        return;
    }
    const auto* bot = dynamic_cast<const Bot*>(fighter.get());
    // Once a knife has felled the player, the reach of the foe that threw it stays on the floor, alone, until the
    // panel: the loss's reason to see.
    const bool isCulprit = LevelLife::instance->isDecided() && !fighter->isDead && game.player && game.player->isDead &&
                           game.player->lastStruckBy == fighter;
    const bool isWatching = (isFighting || isCulprit) && bot && bot->isAwake;
    fan->setActive(isWatching && bot->state != BotState::LookingAround);
    round->setActive(isWatching && bot->state == BotState::LookingAround);
    const bool isWindingUp = isWatching && bot->isInteracting;
    fan->get<MeshRenderer>()->tint = isWindingUp ? windUpColour : fanColour;
    round->get<MeshRenderer>()->tint = isWindingUp ? windUpColour : roundColour;
}

}  // namespace funfair::battle_knife
