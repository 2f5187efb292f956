/*
 * Builds every enemy of a wave beforehand and keeps them in listObject, in the order bringOn takes
 * them by index. RandomEnemy chooses the template, and SetSize gives the scale and strength for
 * the enemy's place. cleared ends the wave: it clears the enemies, plays a random sound unless
 * this was the level's last wave, and calls NextWave.
 */
#include "games/action/path_shooter/wave_enemy.h"

#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/level_manager.h"
#include "shell/shell.h"

namespace funfair::VanTorTab {

std::vector<Ref<VantorTabEnemy>>& VantorTabWaveEnemy::initialize(VantorTabLevelObject& level,
                                                                 VantorTabLevelManager& levelManager) {
    levelObject = level;
    listObject.clear();
    waveIndex = 0;
    for (const int count : wavesCount) {
        for (int i = 0; i < count; ++i) {
            const EnemyPrefab& prefab = levelManager.enemyPrefabs[RandomEnemy(levelManager)];
            VantorTabEnemy& enemy = *instantiate(prefab.build, object()).get<VantorTabEnemy>();
            enemy.onEnemyDie.add(this, &VantorTabWaveEnemy::onEnemyDie);
            enemy.initialize(levelManager);
            listObject.emplace_back(enemy);

            const Vec3 entry = SetSize(std::ssize(listObject) - 1);
            enemy.object().setLocalScale(entry.y);
            enemy.SetHPSize(entry.z);
        }
    }
    return listObject;
}

Vec3 VantorTabWaveEnemy::SetSize(int idx) const {
    // x is cut to a whole number and compared with the place, so an entry (2, 1.5, 3) gives the
    // enemy at place 2 scale 1.5 and strength 3.
    const auto entry = std::ranges::find_if(sizeEnemy, [idx](Vec3 size) { return static_cast<int>(size.x) == idx; });
    return entry == sizeEnemy.end() ? Vec3(static_cast<float>(idx), 1, 1) : *entry;
}

int VantorTabWaveEnemy::RandomEnemy(const VantorTabLevelManager& levelManager) const {
    const int count = std::ssize(levelManager.enemyPrefabs);
    const int bound = std::min(VantorTabGameManager::Level(), count);
    int index = Random::below(0, bound);
    // An untyped wave stays within the level's bound. A typed one tests this draw first and may
    // then take a template beyond it.
    if (typeEnemy == TypeEnemy::All) return index;
    while (levelManager.enemyPrefabs[index].typeEnemy != typeEnemy) index = Random::below(0, count);
    return index;
}

bool VantorTabWaveEnemy::bringOn(int index, const Object& point) {
    if (index >= std::ssize(listObject)) return false;
    VantorTabEnemy& enemy = *listObject[index];
    // Moved before it is activated, so that it does not become active at its old position.
    enemy.object().setPosition(point.position());
    enemy.activate();
    AudioController::instance->playOneShot("etfx_explosion_flash");
    return true;
}

void VantorTabWaveEnemy::cleared() {
    clear();
    const bool isLast =
        &levelObject->currentWave() == this && levelObject->indexWave == std::ssize(levelObject->waves) - 1;
    if (!isLast) AudioController::instance->playOneShot(fmt::format("LetGo{}", Random::inclusive(1, 3)));
    levelObject->NextWave();
}

void VantorTabWaveEnemy::clear() {
    for (const auto& enemy : listObject) enemy->clear();
}

}  // namespace funfair::VanTorTab
