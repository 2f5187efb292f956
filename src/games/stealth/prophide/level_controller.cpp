/*
 * Builds the map, then brings in the boss and the allies over time in a coroutine. buildLevel has
 * to run before startGame, since spawnAllies reads the boss's place from itemMap, and initialize
 * before both, since they use gameManager. Allies come one at a time with random looks and pauses.
 * After a last wait the routine hands control to the menu, which shows either the lesson or the
 * item spin.
 */
#include "games/stealth/prophide/level_controller.h"

#include "games/stealth/prophide/ally_controller.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/resource_paths.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::prophide {
namespace {

constexpr float kSpawnHalfWidth = 6;
constexpr float kSpawnNearZ = 18, kSpawnFarZ = 20;
constexpr float kScatter = 1.5f;
constexpr float kBeforeItems = 3;

/// 0.1 s times a whole number from 4 to 9.
float shortPause() {
    return 0.1f * Random::inclusive(4, 9);
}

}  // namespace

void LevelController::buildLevel() {
    if (itemMap) itemMap->object().destroy();
    Object& map = instantiate(paths::map(), object());
    itemMap = map.get<ItemMap>();
    itemMap->initialize(*gameManager);
    // The boss and the allies are instantiated under this object, as the map is, and not under the
    // map, so replacing the map does not take them with it.
    clearMap();
}

void LevelController::destroyAllies() {
    for (const auto& ally : allyControllers) {
        if (ally) ally->object().destroy();
    }
    allyControllers.clear();
}

void LevelController::startGame() {
    destroyAllies();
    run(spawnAllies());
}

void LevelController::clearMap() {
    for (const auto& ally : allyControllers) {
        if (ally) ally->object().destroy();
    }
    if (bossController) bossController->object().destroy();
}

Routine LevelController::spawnAllies() {
    destroyAllies();
    if (bossController) bossController->object().destroy();
    Object& boss = instantiate(paths::boss(1), object());
    bossController = boss.get<BossController>();
    bossController->initialize(*this);
    boss.setPosition(itemMap->bossSpawn->position());

    for (int n = 1; n <= kAllyModels; ++n) allyLooks.push_back(n);
    co_await seconds(1 + shortPause());

    for (const auto& spot : spawnPoints) {
        if (allyLooks.empty()) break;
        const int pick = Random::below(0, std::ssize(allyLooks));
        const int model = allyLooks[pick];
        // The picked look leaves the list, so the next spot draws from the rest; the loop ends
        // early if none is left.
        allyLooks.erase(allyLooks.begin() + pick);
        AudioController::instance->playOneShot("Transform", 0.5f);
        const Vec3 at(Random::range(-kSpawnHalfWidth, kSpawnHalfWidth), 0, Random::range(kSpawnNearZ, kSpawnFarZ));
        Object& body = instantiate(paths::enemy(model), object(), {.position = at});
        auto ally = body.get<AllyController>();
        ally->initialize(*this);
        allyControllers.push_back(ally);
        ally->walkToSpawn(spot->position() +
                          Vec3(Random::range(-kScatter, kScatter), 0, Random::range(-kScatter, kScatter)));
        co_await seconds(shortPause());
    }
    // With five spots the menu moves on 6.4 to 9.4 s after the start: 1.4 to 1.9 s before the
    // first ally, 0.4 to 0.9 s after each, and these 3 s.
    co_await seconds(kBeforeItems);

    MenuScreen& menu = *gameManager->uiController->findScreen<MenuScreen>(ScreenName::MenuScreen);
    // Both stored values must be 0 for the lesson to open; with either one set, the spin starts at
    // once.
    if (GameManager::newGame.get() == 0 && GameManager::decoysVisited.get() == 0) {
        menu.finder->setActive(false);
        menu.waitTip->setActive(false);
        menu.newGameLesson->setActive(true);
        menu.showOffers(false);
        if (itemMap->tutorialLine) itemMap->tutorialLine->object().setActive(true);
        gameManager->assignForTutorial(0);
    } else {
        menu.startSpin();
    }
}

}  // namespace funfair::prophide
