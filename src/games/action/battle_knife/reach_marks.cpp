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
    const bool isWatching = isFighting && bot && bot->isAwake;
    fan->setActive(isWatching && bot->state != BotState::LookingAround);
    round->setActive(isWatching && bot->state == BotState::LookingAround);
}

}  // namespace funfair::battle_knife
