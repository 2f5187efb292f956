#include "games/stealth/boxrace/game_manager.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/shell.h"

namespace funfair::D {

void D_GameManager::onFirstFrame() {
    player->initialize(*this);
    itemUI->initialize(*this, *levelManager);
    supportItem->initialize(*this, *itemUI);
    itemUI->showAdsInGame->initialize(*this);
    itemUI->secondChance->initialize(*this);
    AdCanvasHelper::freeAll();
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
    AudioController::instance->playMusic("Theme", 1, true);
}

void D_GameManager::finish(bool isWin) {
    if (isOver()) return;
    gameState = isWin ? GameState::WinGame : GameState::LoseGame;
    isPause = true;
    itemUI->closePanels();
    after(kReportDelay, [isWin] {
        if (isWin) {
            GameHost::instance->onCompleteGame();
        } else {
            GameHost::instance->onLoseGame(false);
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
