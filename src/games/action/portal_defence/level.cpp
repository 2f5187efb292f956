/*
 * Runs a level as a chain of waves. The manager instantiates the stored level, creates the enemies
 * of all its waves up front and gives that one list to the portals. Starting play activates the
 * first wave; when a wave is cleared, the level object counts on, waits, and either sends the
 * player along the next wave's path, with activateLevel as the call on arrival, or reports the
 * win.
 */
#include "games/action/portal_defence/level.h"

#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/portal.h"
#include "games/action/portal_defence/tutorial.h"
#include "shell/level/authored_level.h"
#include "shell/shell.h"

namespace funfair::portal_defence {

// The sub-waves are laid end to end in one list. With wavesCount {2, 3}, enemies 0 and 1 belong to
// the first sub-wave and 2 to 4 to the second. bringOn indexes this list, so its order must stay.
const std::vector<Ref<PortalEnemy>>& PortalWaveEnemy::initialize(PortalLevelObject& level,
                                                                 PortalLevelManager& levelManager) {
    levelObject_ = level;
    enemies.clear();
    waveIndex = 0;
    const int kinds = std::ssize(levelManager.enemyPrefabs);
    for (const int count : wavesCount) {
        for (int i = 0; i < count; ++i) {
            const Template& prefab = levelManager.enemyPrefabs[Random::below(0, kinds)];
            PortalEnemy& enemy = *instantiate(prefab, object()).get<PortalEnemy>();
            enemy.onEnemyDie.add(this, &PortalWaveEnemy::onEnemyDie);
            enemy.initialize(levelManager);
            enemies.emplace_back(enemy);
        }
    }
    isTutorial = false;
    if (tutorial) tutorial->initialize(*levelManager.gameManager);
    return enemies;
}

void PortalWaveEnemy::activate() {
    if (tutorial) {
        // Must be set before the sub-wave starts, because bringOn reads it to hold the enemies
        // still.
        isTutorial = true;
        tutorial->activateTutorial();
    }
    activeCurrentWave(0);
}

bool PortalWaveEnemy::bringOn(int index, const Object& point) {
    // An index past the end brings on nothing and says so with false.
    if (index >= std::ssize(enemies)) return false;
    PortalEnemy& enemy = *enemies[index];
    enemy.object().setPosition(point.position());
    enemy.object().setRotation(point.rotation());
    // Comes after the move, since activate looks for the ground below where the toy stands.
    enemy.activate();
    if (isTutorial) enemy.speed = 0;
    AudioController::instance->playOneShot("etfx_explosion_flash");
    return true;
}

void PortalWaveEnemy::cleared() {
    levelObject_->nextWave();
}

void PortalWaveEnemy::clear() {
    for (const auto& enemy : enemies) enemy->clear();
}

std::vector<Ref<PortalObject>> PortalLevelObject::initialize(PortalLevelManager& levelManager) {
    std::vector<Ref<PortalObject>> all;
    for (const auto& wave : waves) {
        for (const auto& enemy : wave->initialize(*this, levelManager)) all.emplace_back(*enemy);
    }
    return all;
}

void PortalLevelObject::activateLevel() {
    // The broken pieces of the last wave stay until the player has reached the new position. The
    // first wave has none before it.
    if (waveIndex > 0) waves[waveIndex - 1]->clear();
    waves[waveIndex]->activate();
}

void PortalLevelObject::nextWave() {
    ++waveIndex;
    run(moveOn());
}

Routine PortalLevelObject::moveOn() {
    for (float left = kNextWaveSeconds; left > 0; left -= Time::delta()) co_await nextFrame();
    // waveIndex has been raised already. With three waves, clearing the third makes it 3, which is
    // no longer below the size, and the level is won.
    if (waveIndex < std::ssize(waves)) {
        PortalGameManager::instance->player->movePath(waves[waveIndex]->path,
                                                      {this, &PortalLevelObject::activateLevel});
    } else {
        PortalGameManager::instance->onWin();
    }
}

void PortalLevelManager::initialize(PortalGameManager& manager) {
    gameManager = manager;
    const int index = authoredLevelIndex(PortalGameManager::storedLevel(), std::ssize(levelObjects), kReplayFrom);
    currentLevel = instantiate(levelObjects[index], object()).get<PortalLevelObject>();
    const std::vector<Ref<PortalObject>> passable = currentLevel->initialize(*this);

    Object& player = manager.player->object();
    player.setPosition(currentLevel->startPosition->position());
    player.setForward(currentLevel->startPosition->forward());
    manager.onStartGame.add(this, &PortalLevelManager::onStart);
    // The portals get the enemies of later waves too. Those are skipped while their isActive is
    // false, so the list need not change during the level.
    for (const auto& portal : manager.portals) portal->initialize(passable);
}

}  // namespace funfair::portal_defence
