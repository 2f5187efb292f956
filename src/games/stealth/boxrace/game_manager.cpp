#include "games/stealth/boxrace/game_manager.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/shell.h"

namespace funfair::D {

void D_GameManager::onFirstFrame() {
    player->Initialize(*this);
    itemUI->Initialize(*this, *levelManager);
    supportItem->Initialize(*this, *itemUI);
    itemUI->showAdsInGame->Initialize(*this);
    itemUI->secondChance->Initialize(*this);
    AdCanvasHelper::FreeAll();
    startGame();
}

void D_GameManager::startGame() {
    gameState = GameState::StartGame;
    isStartGame = false;
    player->startGame();
    levelManager->startGame();
    itemUI->startGame(levelManager->countCharacter);
    isDoubleItem = isUpSpeed = false;
    countItem = 0;
    isPause = isSupportItem = true;
    AudioController::Instance->PlayMusic("Theme", 1, true);
}

void D_GameManager::Finish(bool isWin) {
    if (isOver()) return;
    gameState = isWin ? GameState::WinGame : GameState::LoseGame;
    isPause = true;
    itemUI->closePanels();
    after(kReportDelay, [isWin] {
        if (isWin) {
            GameMaster::Instance->OnCompleteGame();
        } else {
            GameMaster::Instance->OnLoseGame(false);
        }
    });
}

void D_GameManager::doubleItem() {
    isDoubleItem = true;
    itemUI->objItem2->setActive(true);
}

void D_GameManager::upSpeed() {
    player->speed = kBoostedSpeed;
    isUpSpeed = true;
}

void D_GameManager::moreTime() {
    itemUI->timeState += kMoreSeconds;
}

void D_GameManager::addBot() {
    levelManager->creativeBot(kMoreBots);
    itemUI->addBot(kMoreBots);
}

}  // namespace funfair::D
