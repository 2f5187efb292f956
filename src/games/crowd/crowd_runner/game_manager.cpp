#include "games/crowd/crowd_runner/game_manager.h"

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/launcher.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/ending_defend.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/level_controller.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "shell/shell.h"

namespace funfair::MCR {
namespace {

constexpr int kLastMapInOrder = 10;
constexpr int kSupplyEvery = 3;
constexpr int kSupplyShows = 4;
constexpr float kTiltSeconds = 0.15f;

}  // namespace

void GameManager::onFirstFrame() {
    SwitchGameState(GameState::MENU);
    dataManager->loadData();
    uiManager->initialize();
    crowdController->initialize();
    BackToMainGame();
    if (GameResources::getLevel(LevelType::Normal) % kSupplyEvery == 0) keys::countShowSupply.set(kSupplyShows);
}

void GameManager::BackToMainGame() {
    mainGame->setActive(true);
    CreateLevel();
}

void GameManager::PlayMiniGame() {
    mainGame->setActive(false);
}

int GameManager::mapOf(int level) {
    return level > kLastMapInOrder ? keys::levelCache() : level;
}

void GameManager::CreateLevel() {
    ShellUi::instance->homeBtn->object().setActive(true);
    SetGameMode(normalRoads ? GAMEMODE::NORMAL : GAMEMODE::BACKWARD);
    const int level = mapOf(GameHost::instance->curGameLevel);

    uiManager->ShowScreen(ScreenName::MENU);
    uiManager->coinDisplay->UpdateDisplay();
    uiManager->GemDisplay->Add->setActive(false);
    uiManager->isShop = false;

    levelController->LoadMap(level);
    // A normal road's battle is built with the road, and set up for it once the saves are read.
    if (gameMode == GAMEMODE::NORMAL && levelController->currentBattleController) {
        levelController->currentBattleController->initialize();
    }
    crowdController->PrepareLevel();
    CameraController::instance->ResetCamera();
    AudioManager::instance->play("BG", true);
}

void GameManager::StartLevel() {
    if (Launcher::instance && !Launcher::instance->checkConnection("", "")) return;
    FirebaseHelper::logEvent(fmt::format("level_{:03}_play", GameResources::getLevel(LevelType::Normal)));
    uiManager->ShowScreen(ScreenName::INGAME);
    SwitchGameState(GameState::INGAME);
    SwitchBattleState(BattleState::NONE);
    CameraController::instance->Rotate(CameraController::instance->runTilt(), kTiltSeconds);
    crowdController->ActiveDefaultCharacterWeapons();
}

void GameManager::StartBattle() {
    if (!onBattleStart.hasListeners()) return;
    onBattleStart();
    uiManager->GemDisplay->bntOnShop->interactable = false;
    uiManager->GemDisplay->Add->setActive(false);
}

std::array<int, 3> GameManager::ArrConfigNum() {
    std::array<int, 3> numbers{};
    const std::vector<std::string> parts = strings::split(keys::configFirstMode.get(), ",");
    for (std::size_t i = 0; i < numbers.size() && i < parts.size(); ++i) {
        numbers[i] = strings::toInt(parts[i]).value_or(0);
    }
    return numbers;
}

void BattleTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().getInParents<AllyRunner>()) return;
    if (AdsHelper::instance) AdsHelper::instance->hideBanner(0);
    const auto& gems = UIManager::instance->GemDisplay;
    gems->bntOnShop->interactable = true;
    gems->Add->setActive(true);
    if (battleController && GameManager::gameMode == GAMEMODE::NORMAL) battleController->PrepareBattle();
    if (endingDefend) endingDefend->StartDefend();
    object().setActive(false);
}

}  // namespace funfair::MCR
