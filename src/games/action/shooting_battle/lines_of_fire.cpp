#include "games/action/shooting_battle/lines_of_fire.h"

#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {

void LinesOfFire::onLateFrame() {
    const Ref<ShootingBattle> game = ShootingBattle::instance.get();
    // From the moment the arena shows until play begins: beside the play button, where the camera sees the whole
    // arena, and through the count. Play opens with a ball along one of them within two seconds, so a newcomer must
    // have read them, and where they will step, before it does.
    const bool isBeforePlay = game && LevelLife::instance->isReady();
    for (const Ref<Object>& line : lines) {
        if (line) line->setActive(isBeforePlay);
    }
}

void BotsLeft::onLateFrame() {
    const Ref<ShootingBattle> game = ShootingBattle::instance.get();
    if (game) count->text = std::to_string(std::max(0, game->botsLeft));
}

}  // namespace funfair::shooting_battle
