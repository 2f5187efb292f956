#include "games/action/portal_defence/level.h"

#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/portal.h"
#include "games/action/portal_defence/tutorial.h"
#include "shell/shell.h"

namespace funfair::PortalGame {

const std::vector<Ref<PortalEnemy>>& PortalWaveEnemy::initialize(PortalLevelObject& level,
                                                                 PortalLevelManager& levelManager) {
    levelObject_ = level;
    listObject.clear();
    waveIndex = 0;
    const int kinds = std::ssize(levelManager.enemyPrefabs);
    for (const int count : wavesCount) {
        for (int i = 0; i < count; ++i) {
            const Template& prefab = levelManager.enemyPrefabs[Random::below(0, kinds)];
            PortalEnemy& enemy = *instantiate(prefab, object()).get<PortalEnemy>();
            enemy.onEnemyDie.add(this, &PortalWaveEnemy::onEnemyDie);
            enemy.initialize(levelManager);
            listObject.emplace_back(enemy);
        }
    }
    isTutorial = false;
    if (tutorial) tutorial->initialize(*levelManager.gameManager);
    return listObject;
}

void PortalWaveEnemy::activate() {
    if (tutorial) {
        isTutorial = true;
        tutorial->ActiveTutorial();
    }
    activeCurrentWave(0);
}

bool PortalWaveEnemy::bringOn(int index, const Object& point) {
    if (index >= std::ssize(listObject)) return false;
    PortalEnemy& enemy = *listObject[index];
    enemy.object().setPosition(point.position());
    enemy.object().setRotation(point.rotation());
    enemy.activate();
    if (isTutorial) enemy.speed = 0;
    AudioController::instance->playOneShot("etfx_explosion_flash");
    return true;
}

void PortalWaveEnemy::cleared() {
    levelObject_->NextWave();
}

void PortalWaveEnemy::clear() {
    for (const auto& enemy : listObject) enemy->clear();
}

std::vector<Ref<PortalObject>> PortalLevelObject::initialize(PortalLevelManager& levelManager) {
    std::vector<Ref<PortalObject>> all;
    for (const auto& wave : waves) {
        for (const auto& enemy : wave->initialize(*this, levelManager)) all.emplace_back(*enemy);
    }
    return all;
}

void PortalLevelObject::ActiveLevel() {
    if (indexWave > 0) waves[indexWave - 1]->clear();
    waves[indexWave]->activate();
}

void PortalLevelObject::NextWave() {
    ++indexWave;
    run(moveOn());
}

Routine PortalLevelObject::moveOn() {
    for (float left = kNextWaveSeconds; left > 0; left -= Time::delta()) co_await nextFrame();
    if (indexWave < std::ssize(waves)) {
        PortalGameManager::instance->player->MovePath(waves[indexWave]->path, {this, &PortalLevelObject::ActiveLevel});
    } else {
        PortalGameManager::instance->OnWin();
    }
}

void PortalLevelManager::initialize(PortalGameManager& manager) {
    gameManager = manager;
    int index = PortalGameManager::Level() - 1;
    const int count = std::ssize(levelObjects);
    if (index >= count) index = Random::below(kReplayFrom, count);
    currentLevel = instantiate(levelObjects[index], object()).get<PortalLevelObject>();
    const std::vector<Ref<PortalObject>> passable = currentLevel->initialize(*this);

    Object& player = manager.player->object();
    player.setPosition(currentLevel->startPosition->position());
    player.setForward(currentLevel->startPosition->forward());
    manager.onStartGame.add(this, &PortalLevelManager::onStart);
    for (const auto& portal : manager.portals) portal->initialize(passable);
}

}  // namespace funfair::PortalGame
