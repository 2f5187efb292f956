/*
 * Creates all enemies of a wave up front in one flat list, then places and activates them one at a
 * time through bringOn. An enemy's index runs on across the sub-waves and also selects its size
 * entry. When cleared is called, it clears the enemies and asks the level for its next wave.
 */
#include "games/action/path_shooter/wave.h"

#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_shooter.h"
#include "shell/shell.h"

namespace funfair::path_shooter {

std::vector<Ref<Enemy>>& Wave::initialize(PathLevel& level, LevelLoader& levelManager) {
    owner = level;
    enemies.clear();
    waveIndex = 0;
    for (const int count : wavesCount) {
        for (int i = 0; i < count; ++i) {
            const EnemyTemplate& prefab = levelManager.enemyTemplates[randomEnemy(levelManager)];
            Enemy& enemy = *instantiate(prefab.build, object()).get<Enemy>();
            enemy.onDeath.add(this, &Wave::onEnemyDie);
            enemy.initialize(levelManager);
            enemies.emplace_back(enemy);

            // The enemy has just been appended, so its place is the size less 1: with counts {2,
            // 3}, the second sub-wave starts at place 2.
            const Vec3 entry = sizeOf(std::ssize(enemies) - 1);
            enemy.object().setLocalScale(entry.y);
            enemy.scaleHealth(entry.z);
        }
    }
    return enemies;
}

Vec3 Wave::sizeOf(int index) const {
    const auto entry =
        std::ranges::find_if(enemySizes, [index](Vec3 size) { return static_cast<int>(size.x) == index; });
    return entry == enemySizes.end() ? Vec3(static_cast<float>(index), 1, 1) : *entry;
}

int Wave::randomEnemy(const LevelLoader& levelManager) const {
    const int count = std::ssize(levelManager.enemyTemplates);
    // At level 3 with 8 templates, this draw reaches only the first three. A typed wave that
    // misses its kind draws again from all 8, so one of that kind must exist.
    const int bound = std::min(PathShooterGame::level(), count);
    int index = Random::below(0, bound);
    if (kind == EnemyKind::All) return index;
    while (levelManager.enemyTemplates[index].kind != kind) index = Random::below(0, count);
    return index;
}

bool Wave::bringOn(int index, const Object& point) {
    if (index >= std::ssize(enemies)) return false;
    Enemy& enemy = *enemies[index];
    enemy.object().setPosition(point.position());
    enemy.activate();
    AudioController::instance->playOneShot("etfx_explosion_flash");
    return true;
}

void Wave::cleared() {
    clear();
    const bool isLast = &owner->currentWave() == this && owner->waveIndex == std::ssize(owner->waves) - 1;
    if (!isLast) AudioController::instance->playOneShot(fmt::format("LetGo{}", Random::inclusive(1, 3)));
    owner->nextWave();
}

void Wave::clear() {
    for (const auto& enemy : enemies) enemy->clear();
}

}  // namespace funfair::path_shooter
