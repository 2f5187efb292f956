/*
 * Takes the game from its first frame to the start of the last fight: saves are read, the
 * interface and crowd set up, and a level built under the menu, from which a press starts the run.
 * The game, battle and mode states are static, so other parts read them without an instance. At
 * the end of the road a trigger hands over to whichever battle or ending has been set on it.
 */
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
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr int kLastMapInOrder = 10;
constexpr int kSupplyEvery = 3;
constexpr int kSupplyShows = 4;
constexpr float kTiltSeconds = 0.15f;

}  // namespace

void GameManager::onFirstFrame() {
    switchGameState(GameState::Menu);
    // The saves come before the interface, the crowd and the level, since the battle set up in
    // createLevel relies on them.
    dataManager->loadData();
    uiManager->initialize();
    crowdController->initialize();
    backToMainGame();
    // Levels such as 3, 6 and 9 set the count to 4. This is tested once, on the first frame, and
    // not again when createLevel builds a later level.
    if (GameResources::getLevel(LevelType::Normal) % kSupplyEvery == 0) keys::countShowSupply.set(kSupplyShows);
}

void GameManager::backToMainGame() {
    mainGame->setActive(true);
    createLevel();
}

void GameManager::playMiniGame() {
    mainGame->setActive(false);
}

int GameManager::mapOf(int level) {
    // Level 10 still plays map 10; from level 11 on, the cached map is used instead of the number.
    return level > kLastMapInOrder ? keys::cachedMap() : level;
}

void GameManager::createLevel() {
    ShellUi::instance->homeButton->object().setActive(true);
    // Must come before the battle is set up below, which depends on the mode.
    setGameMode(normalRoads ? GameMode::Normal : GameMode::Backward);
    const int level = mapOf(GameHost::instance->curGameLevel);

    uiManager->showScreen(ScreenName::Menu);
    uiManager->coinDisplay->updateDisplay();
    uiManager->gemDisplay->addBadge->setActive(false);
    uiManager->isShop = false;

    levelController->loadMap(level);
    // A normal road's battle is built with the road, and set up for it once the saves are read.
    if (gameMode == GameMode::Normal && levelController->currentBattleController) {
        levelController->currentBattleController->initialize();
    }
    crowdController->prepareLevel();
    CameraController::instance->resetCamera();
    AudioManager::instance->play("BG", true);
}

void GameManager::startLevel() {
    // A refused start changes nothing, so the level stays under the menu and can be pressed again.
    // With no launcher the check is skipped.
    if (Launcher::instance && !Launcher::instance->checkConnection("", "")) return;
    LevelLife::instance->start();
    // The number is padded to three digits: level 7 logs "level_007_play".
    FirebaseHelper::logEvent(fmt::format("level_{:03}_play", GameResources::getLevel(LevelType::Normal)));
    uiManager->showScreen(ScreenName::InGame);
    switchGameState(GameState::InGame);
    switchBattleState(BattleState::None);
    CameraController::instance->rotate(CameraController::instance->runTilt(), kTiltSeconds);
    crowdController->activeDefaultCharacterWeapons();
}

void GameManager::startBattle() {
    // With no listener there is no battle to begin, and the shop button keeps its state.
    if (!onBattleStart.hasListeners()) return;
    onBattleStart();
    // Takes back what BattleTrigger switched on for the time before the fight.
    uiManager->gemDisplay->shopButton->interactable = false;
    uiManager->gemDisplay->addBadge->setActive(false);
}

std::array<int, 3> GameManager::configuredNumbers() {
    std::array<int, 3> numbers{};
    const std::vector<std::string> parts = strings::split(keys::configFirstMode.get(), ",");
    // Stops at the shorter of the two lengths: "2,x" gives 2, 0, 0, since text that is not a
    // number counts as 0, and a fourth part is ignored.
    for (std::size_t i = 0; i < numbers.size() && i < parts.size(); ++i) {
        numbers[i] = strings::toInt(parts[i]).value_or(0);
    }
    return numbers;
}

void BattleTrigger::onTriggerEnter(Collider& other) {
    // The collider may sit on a child of the runner, so its parents are searched; anything else
    // that enters is ignored.
    if (!other.object().getInParents<AllyRunner>()) return;
    if (AdsHelper::instance) AdsHelper::instance->hideBanner(0);
    const auto& gems = UiManager::instance->gemDisplay;
    gems->shopButton->interactable = true;
    gems->addBadge->setActive(true);
    if (battleController && GameManager::gameMode == GameMode::Normal) battleController->prepareBattle();
    if (endingDefend) endingDefend->startDefend();
    // Switched off so that the runners who follow do not begin the fight again.
    object().setActive(false);
}

}  // namespace funfair::crowd_runner
