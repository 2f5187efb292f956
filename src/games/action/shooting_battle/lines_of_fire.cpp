#include "games/action/shooting_battle/lines_of_fire.h"

#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {

void LinesOfFire::onLateFrame() {
    const Ref<ShootingBattle> game = ShootingBattle::instance.get();
    // The play button is gone and play has not begun: the count before play is running.
    const bool isCounting =
        game && LevelLife::instance->isReady() && game->playButton && !game->playButton->object().isActiveInTree();
    for (const Ref<Object>& line : lines) {
        if (line) line->setActive(isCounting);
    }
}

void BotsLeft::onLateFrame() {
    const Ref<ShootingBattle> game = ShootingBattle::instance.get();
    if (game) count->text = std::to_string(std::max(0, game->botsLeft));
}

}  // namespace funfair::shooting_battle
