#include "games/action/path_shooter/danger_warning.h"

#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_level.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/wave.h"

namespace funfair::path_shooter {

void DangerWarning::onLateFrame() {
    const Ref<PathShooterGame> game = PathShooterGame::instance.get();
    Ref<Enemy> nearest;
    float nearestDistance = Enemy::kShootingPathReach;
    const Ref<PathLevel> level = game && game->levelManager ? game->levelManager->currentLevel : nullptr;
    // Between the last wave and the end of the level there is no current wave.
    if (LevelLife::instance->isPlaying() && level && game->player && level->waveIndex < std::ssize(level->waves)) {
        const Vec3 player = game->player->object().position();
        for (const Ref<Enemy>& enemy : level->currentWave().enemies) {
            if (!enemy || !enemy->isAwake) continue;
            const float distance = glm::distance(enemy->object().position(), player);
            if (distance > nearestDistance) continue;
            nearestDistance = distance;
            nearest = enemy;
        }
    }
    warning->setActive(nearest != nullptr);
    // Which side the toy lies on, as its arrow at the edge of the screen tells it.
    const std::optional<Vec2> way = nearest && wayTo ? wayTo(nearest->centre()) : std::nullopt;
    turnLeft->setActive(way && way->x < 0);
    turnRight->setActive(way && way->x >= 0);
}

}  // namespace funfair::path_shooter
