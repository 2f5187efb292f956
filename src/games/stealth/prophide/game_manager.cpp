#include "games/stealth/prophide/game_manager.h"

#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/data_manager.h"
#include "games/stealth/prophide/enemy_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

constexpr float kBossDelay = 2;
constexpr int kBosses = 4;

}  // namespace

int GameManager::mapNumber() {
    return std::clamp(levelMapHN.get(), 0, kMaps - 1) + 1;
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
    ResetGame();
}

void GameManager::onFirstFrame() {
    AudioController::instance->playMusic("BG", 0.5f, true);
}

void GameManager::ResetGame() {
    gamestate = GAMESTATE::MainMenu;
    hideEnded_ = false;
    uiController->ActiveScreen(ScreenName::MenuScreen, true);
    cameraController->ResetGame();
    levelController->GenLevel();
    playerController->ResetGame();
    const ItemMap& map = *levelController->itemMap;
    cameraController->PosMax = {0, map.Ymax->position().y, map.Zmax->position().z};
}

void GameManager::actionGame() {
    cameraController->StartGame();
    playerController->StartGame();
    levelController->startGame();
}

void GameManager::EndEventTut(int idPlayer) {
    assignItems(idPlayer, static_cast<int>(dataManager->itemTut.items.size()), 1);
}

void GameManager::EndEventSpin(int idPlayer) {
    assignItems(idPlayer, static_cast<int>(dataManager->levelItems().size()), 0);
}

/// No two bodies share an item. The first few allies are sent to a wrong zone, to be eaten.
void GameManager::assignItems(int idPlayer, int itemCount, int firstDrawn) {
    listID.clear();
    for (int id = 0; id < itemCount; ++id) listID.push_back(id);
    playerController->ChangerItem(idPlayer);
    std::erase(listID, idPlayer);
    const auto& allies = levelController->enemyControllers;
    for (const auto& ally : allies) {
        const int j = Random::below(std::min(firstDrawn, static_cast<int>(listID.size()) - 1), std::ssize(listID));
        ally->ChangerItem(listID[j]);
        listID.erase(listID.begin() + j);
    }
    const int doomed = Random::inclusive(60, 100) / 20;
    for (int i = 0; i < std::ssize(allies); ++i) allies[i]->checkHide(i >= doomed);
}

void GameManager::startMove() {
    gamestate = GAMESTATE::InGame;
    cameraController->closeIn();
    uiController->StartGame();
    playerController->TutUI->setActive(true);
}

void GameManager::EndHide(bool isBntHide) {
    // A water jump may land after the clock has run out: the boss must not come twice.
    if (hideEnded_) return;
    hideEnded_ = true;
    if (isBntHide) {
        for (const auto& ally : levelController->enemyControllers) ally->speedMove();
    }
    playerController->endHide();
    after(kBossDelay, [this] { showBoss(); });
}

void GameManager::showBoss() {
    cameraController->showBoss();
    for (const auto& ally : levelController->enemyControllers) ally->CloseAction();
    levelController->itemMap->actionZone();
}

void GameManager::advanceBoss(int levelBefore) {
    if (levelBefore != 2 && (levelBefore <= 4 || levelBefore % 3 != 0)) return;
    const int next = LevelController::levelBoss.get() + 1;
    LevelController::levelBoss.set(next > kBosses ? 1 : next);
}

void GameManager::onCompleteGame() {
    ShellUi::instance->hideHome();
    advanceBoss(levelHN.get());
    if (addTo(idTut, 1) > 1) newGame.set(1);
    addTo(levelHN, 1);
    GameHost::instance->onCompleteGame();
}

void GameManager::OnLose() {
    ShellUi::instance->hideHome();
    AudioController::instance->stopAll();
    GameHost::instance->onLoseGame(false);
    AudioController::instance->playOneShot("eff_lose", 1);
}

}  // namespace funfair::HN
