#include "games/stealth/babyhide/game.h"

#include "ads/ads_helper.h"
#include "engine/input/input.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"
#include "shell/shell.h"

namespace funfair::BHAS {
namespace {

/// A level past the last map draws its map from this one on.
constexpr int kFirstRepeatedMap = 5;

}  // namespace

void BHAS_GameController::onFirstFrame() {
    loadGame();
    if (AdsHelper::instance) AdsHelper::instance->hideBanner(0);
}

void BHAS_GameController::loadGame() {
    soundManager->playSoundBG(soundManager->musicBgMenu);
    state = kBeforePlay;
    mapManager->LoadMap();
    Input::setMultiTouch(true);
    playerManager->playerMovement->RotateView(Vec3(0));
}

void BHAS_GameController::StartGame() {
    soundManager->playSoundBG(soundManager->musicBgPlay);
    state = kPlaying;
    if (mapManager->curMap) mapManager->curMap->StartGame();
    BHAS_PlayerMovement& movement = *playerManager->playerMovement;
    movement.directionRotation = movement.objRotate->euler();
    if (ShellUi::instance && ShellUi::instance->inGameUi) ShellUi::instance->inGameUi->closeText();
}

void BHAS_GameController::Win() {
    state = kOver;
    GameHost::instance->onCompleteGame();
    soundManager->stopSoundBG();
    soundManager->playSoundFx(soundManager->effWin);
}

void BHAS_MapController::onFirstFrame() {
    BHAS_GameController& game = *BHAS_GameController::instance;
    for (const Ref<BHAS_EnemyAI>& runner : enemyAIs) runner->listMovePos = enemyMovePos;
    BHAS_PlayerManager& baby = *game.playerManager;
    baby.object().setPosition(startPoint->position());
    baby.object().setEuler(startPoint->euler());
    baby.playerMovement->objRotate->setLocalEuler(Vec3(0));
    enemyAmount = static_cast<int>(enemyAIs.size());
    game.uiManager->ResetSkull();
    game.uiManager->UpdateTime(timePlay);
}

void BHAS_MapController::StartGame() {
    countdown = run(DecreaseTime());
}

Routine BHAS_MapController::DecreaseTime() {
    const Ref<BHAS_GameController> game = BHAS_GameController::instance.get();
    while (game && game->state == kPlaying) {
        co_await seconds(1);
        if (!game->uiManager->isTutorialOpen()) timePlay -= 1;
        game->uiManager->UpdateTime(timePlay);
        if (timePlay > 0 || game->state == kOver) continue;
        co_await lose();
        co_return;
    }
}

Routine BHAS_MapController::lose() {
    {
        BHAS_GameController& game = *BHAS_GameController::instance;
        game.soundManager->stopSoundBG();
        game.soundManager->playSoundFx(game.soundManager->effLose);
        game.state = kOver;
    }
    co_await seconds(1);
    GameHost::instance->onLoseGame(false);
}

int BHAS_MapManager::Level() {
    return GameHost::instance->curGameLevel;
}

void BHAS_MapManager::LoadMap() {
    if (curMap) curMap->object().destroy();
    curMap = {};
    if (listMap.empty()) return;
    const int count = static_cast<int>(listMap.size());
    int number = std::max(Level(), 1);
    if (number > count) number = Random::inclusive(std::min(kFirstRepeatedMap, count), count);
    curMap = instantiate(listMap[number - 1], object()).get<BHAS_MapController>();
}

}  // namespace funfair::BHAS
