#include "games/action/path_shooter/danger_warning.h"

#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/level_manager.h"
#include "games/action/path_shooter/level_object.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/wave_enemy.h"

namespace funfair::VanTorTab {

void DangerWarning::onLateFrame() {
    const Ref<VantorTabGameManager> game = VantorTabGameManager::instance.get();
    bool isNear = false;
    const Ref<VantorTabLevelObject> level = game && game->levelManager ? game->levelManager->currentLevel : nullptr;
    // Between the last wave and the end of the level there is no current wave.
    if (VantorTabGameManager::isPlaying() && level && game->player && level->indexWave < std::ssize(level->waves)) {
        const Vec3 player = game->player->object().position();
        for (const Ref<VantorTabEnemy>& enemy : level->currentWave().listObject) {
            if (!enemy || !enemy->isActive) continue;
            isNear |= glm::distance(enemy->object().position(), player) <= VantorTabEnemy::kShootingPathReach;
        }
    }
    warning->setActive(isNear);
}

}  // namespace funfair::VanTorTab
