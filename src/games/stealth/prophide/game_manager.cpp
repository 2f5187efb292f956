/*
 * Runs a level from the menu to its result by handing each stage to the other controllers.
 * onCreate wires them up and reset builds the level; beginHide, one of the two assign calls,
 * startHide and finishHide then follow as the play goes on, and finishHide brings the boss after a
 * delay. A win moves the stored progress on, which decides the items and the boss of later levels,
 * while a loss only reports why.
 */
#include "games/stealth/prophide/game_manager.h"

#include "games/stealth/prophide/ally_controller.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::prophide {
namespace {

constexpr float kBossDelay = 2;
constexpr int kBosses = 4;

}  // namespace

int GameManager::mapNumber() {
    // With kMaps at 1, whatever index is stored gives map 1.
    return std::clamp(storedMap.get(), 0, kMaps - 1) + 1;
}

void GameManager::onCreate() {
    instance.set(*this);
    initialize();
}

void GameManager::initialize() {
    dataManager->initialize();
    uiController->initialize(*this);
    cameraController->initialize(*this);
    levelController->gameManager = this;
    playerController->initialize(*this);
    reset();
}

void GameManager::onFirstFrame() {
    AudioController::instance->playMusic("BG", 0.5f, true);
}

void GameManager::reset() {
    if (!LevelLife::instance->isReady()) LevelLife::instance->restart();
    hideEnded_ = false;
    timeRanOut_ = false;
    uiController->showScreen(ScreenName::MenuScreen, true);
    cameraController->reset();
    levelController->buildLevel();
    playerController->reset();
    // Read only after buildLevel, so that the bounds come from the map of the level just built.
    const ItemMap& map = *levelController->itemMap;
    cameraController->maxBound = {0, map.yMax->position().y, map.zMax->position().z};
}

void GameManager::beginHide() {
    cameraController->startPlay();
    playerController->startPlay();
    levelController->startGame();
}

void GameManager::assignForTutorial(int skinId) {
    assignItems(skinId, static_cast<int>(dataManager->tutorialItemSet.items.size()), 1);
}

void GameManager::assignAfterSpin(int skinId) {
    assignItems(skinId, static_cast<int>(dataManager->levelItems().size()), 0);
}

/// No two bodies share an item. The first few allies are sent to a wrong zone, to be eaten.
void GameManager::assignItems(int skinId, int itemCount, int firstDrawn) {
    itemIds.clear();
    for (int id = 0; id < itemCount; ++id) itemIds.push_back(id);
    playerController->becomeItem(skinId);
    std::erase(itemIds, skinId);
    const auto& allies = levelController->allyControllers;
    for (const auto& ally : allies) {
        // With firstDrawn at 1 the first id left is held back until it is the last: of 4 items
        // with the player as 2, the list is 0, 1, 3 and the first ally gets 1 or 3. Each ally uses
        // up an id, so the set needs at least one item more than there are allies.
        const int j = Random::below(std::min(firstDrawn, static_cast<int>(itemIds.size()) - 1), std::ssize(itemIds));
        ally->becomeItem(itemIds[j]);
        itemIds.erase(itemIds.begin() + j);
    }
    // Whole division makes 60 to 79 give 3, 80 to 99 give 4, and 100 alone give 5.
    const int doomed = Random::inclusive(60, 100) / 20;
    for (int i = 0; i < std::ssize(allies); ++i) allies[i]->chooseZone(i >= doomed);
}

void GameManager::startHide() {
    LevelLife::instance->start();
    cameraController->closeIn();
    uiController->startPlay();
    playerController->lessonUi->setActive(true);
}

void GameManager::finishHide(bool isByButton) {
    // A water jump may land after the clock has run out: the boss must not come twice.
    if (hideEnded_) return;
    hideEnded_ = true;
    timeRanOut_ = !isByButton;
    if (isByButton) {
        for (const auto& ally : levelController->allyControllers) ally->rush();
    }
    playerController->endHide();
    after(kBossDelay, [this] { showBoss(); });
}

void GameManager::showBoss() {
    cameraController->showBoss();
    for (const auto& ally : levelController->allyControllers) ally->freeze();
    // Comes after the freeze, so that the zones switch on around allies already told to stop.
    levelController->itemMap->switchZonesOn();
}

void GameManager::advanceBoss(int levelBefore) {
    // Goes on for level 2 and for multiples of 3 above 4, such as 6 and 9, but not for 3. After
    // boss 4 comes boss 1 again.
    if (levelBefore != 2 && (levelBefore <= 4 || levelBefore % 3 != 0)) return;
    const int next = LevelController::levelBoss.get() + 1;
    LevelController::levelBoss.set(next > kBosses ? 1 : next);
}

void GameManager::onCompleteGame() {
    ShellUi::instance->hideHome();
    // Needs the number of the level just won, so it runs before storedLevel goes up.
    advanceBoss(storedLevel.get());
    if (addTo(decoysVisited, 1) > 1) newGame.set(1);
    addTo(storedLevel, 1);
    GameHost::instance->onCompleteGame();
}

void GameManager::onLose() {
    ShellUi::instance->hideHome();
    AudioController::instance->stopAll();
    // The panel says again why, as the notice over the room did: the place that the toy belonged in.
    const ui::Label& why = *uiController->findScreen<InGameScreen>(ScreenName::InGameScreen)->lostText;
    // The label keeps its text while its notice is hidden, so the text counts only if the notice
    // is active.
    GameHost::instance->onLoseGame(false, why.object().parent()->isActive() ? why.text : std::string());
    AudioController::instance->playOneShot("eff_lose", 1);
}

}  // namespace funfair::prophide
