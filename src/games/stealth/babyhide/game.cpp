#include "games/stealth/babyhide/game.h"

#include "ads/ads_helper.h"
#include "engine/input/input.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::babyhide {
namespace {

/// A level past the last map draws its map from this one on.
constexpr int kFirstRepeatedMap = 5;

}  // namespace

void GameController::onFirstFrame() {
    loadGame();
    if (AdsHelper::instance) AdsHelper::instance->hideBanner(0);
}

void GameController::loadGame() {
    soundManager->playMusic(soundManager->menuMusic);
    mapManager->loadMap();
    Input::setMultiTouch(true);
    playerManager->playerMovement->rotateView(Vec3(0));
}

void GameController::play() {
    soundManager->playMusic(soundManager->gameMusic);
    LevelLife::instance->start();
    if (mapManager->currentMap) mapManager->currentMap->play();
    BabyMovement& movement = *playerManager->playerMovement;
    movement.lookAngles = movement.lookRig->euler();
    if (ShellUi::instance && ShellUi::instance->inGameUi) ShellUi::instance->inGameUi->closeText();
}

void GameController::win() {
    // A catch in the second between the time running out and the loss being told counts for nothing.
    if (!LevelLife::instance->decide()) return;
    soundManager->stopMusic();
    soundManager->playEffect(soundManager->winSound);
    // The level is over at once, the clock and the toys stopped, but the panel waits for the last toy's tumble and
    // burst, which it came up over, so that the catch that won is seen.
    after(kWinBeatSeconds, [] { GameHost::instance->onCompleteGame(); });
}

void MapController::onFirstFrame() {
    GameController& game = *GameController::instance;
    for (const Ref<Runner>& runner : runners) runner->wanderPoints = wanderPoints;
    PlayerManager& baby = *game.playerManager;
    baby.object().setPosition(startPoint->position());
    baby.object().setEuler(startPoint->euler());
    baby.playerMovement->lookRig->setLocalEuler(Vec3(0));
    runnersLeft = static_cast<int>(runners.size());
    game.uiManager->resetSkulls();
    game.uiManager->updateTime(secondsLeft);
}

void MapController::play() {
    countdown_ = run(countDown());
}

Routine MapController::countDown() {
    const Ref<GameController> game = GameController::instance.get();
    while (game && LevelLife::instance->isPlaying()) {
        co_await seconds(1);
        if (!game->uiManager->isTutorialOpen()) secondsLeft -= 1;
        game->uiManager->updateTime(secondsLeft);
        if (secondsLeft > 0 || LevelLife::instance->isDecided()) continue;
        co_await lose();
        co_return;
    }
}

Routine MapController::lose() {
    {
        GameController& game = *GameController::instance;
        game.soundManager->stopMusic();
        game.soundManager->playEffect(game.soundManager->loseSound);
        LevelLife::instance->decide();
    }
    co_await seconds(1);
    GameHost::instance->onLoseGame(
        false, timeUpReason(static_cast<int>(runners.size()) - runnersLeft, static_cast<int>(runners.size())));
}

std::string MapController::timeUpReason(int caught, int total) {
    return fmt::format("TIME'S UP!\nYou caught {} of the {} toys.", caught, total);
}

int MapManager::level() {
    return GameHost::instance->curGameLevel;
}

void MapManager::loadMap() {
    if (currentMap) currentMap->object().destroy();
    currentMap = {};
    if (maps.empty()) return;
    const int count = static_cast<int>(maps.size());
    int number = std::max(level(), 1);
    if (number > count) number = Random::inclusive(std::min(kFirstRepeatedMap, count), count);
    currentMap = instantiate(maps[number - 1], object()).get<MapController>();
}

}  // namespace funfair::babyhide
