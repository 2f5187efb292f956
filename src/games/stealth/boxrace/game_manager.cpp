/*
 * Starts a level, ends it once, and applies the boosters bought for it. Starting resets the race's
 * flags and leaves it paused; the HUD's frame loop then runs the countdown and clock, reading
 * those flags. An ending passes through one gate, stops play, and reaches the shell after a delay.
 */
#include "games/stealth/boxrace/game_manager.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/panels/game_lose.h"
#include "shell/shell.h"

namespace funfair::boxrace {

void GameManager::onFirstFrame() {
    player->initialize(*this);
    hud->initialize(*this, *levelManager);
    startBoosters->initialize(*this, *hud);
    hud->boosterOffer->initialize(*this);
    hud->timeOutPanel->initialize(*this);
    AdCanvasHelper::freeAll();
    startGame();
}

void GameManager::startGame() {
    if (!LevelLife::instance->isReady()) LevelLife::instance->restart();
    isWon = false;
    isStartGame = false;
    player->startGame();
    levelManager->startGame();
    // After the level manager's start, as the HUD counts the boxes of its current map here.
    hud->startGame(levelManager->botCount);
    isDoubleCarry = isSpeedBoosted = false;
    carriedCount = 0;
    isPaused = isBoosterPanelOpen = true;
    AudioController::instance->playMusic("Theme", 1, true);
}

void GameManager::finish(bool isWin, std::string_view reason) {
    // Only the call that decides the level goes on, so a catch and a time-out together report one
    // ending.
    if (!LevelLife::instance->decide()) return;
    isWon = isWin;
    isPaused = true;
    hud->closePanels();
    // The reason stands over the panel's own words, which follow it only where the team came close: after 4 boxes
    // of 10 they rang false. How many boxes the team brought goes with it, as the panel's words do not say how short
    // it fell.
    const std::string why = reason.empty() ? std::string() : fmt::format("{}: {}", reason, boxesInLine());
    std::string told = reason.empty()  ? std::string()
                       : isNearlyWon() ? fmt::format("{}\n{}", why, GameLose::kComfort)
                                       : why;
    // The text is moved into the closure, as the local is gone when the delay ends.
    after(kReportDelay, [isWin, told = std::move(told)] {
        if (isWin) {
            GameHost::instance->onCompleteGame();
        } else {
            GameHost::instance->onLoseGame(false, told);
        }
    });
}

std::string GameManager::boxesInLine() const {
    const Map* map = levelManager ? levelManager->currentMap.get() : nullptr;
    const int in = map && map->greenArea ? map->greenArea->nextSlot : 0;
    const int all = hud ? hud->boxesAtStart : 0;
    return fmt::format("{} OF {} BOXES IN", in, all);
}

bool GameManager::isNearlyWon() const {
    const Map* map = levelManager ? levelManager->currentMap.get() : nullptr;
    if (!map || !map->greenArea || !hud || hud->boxesAtStart <= 0) return false;
    // Multiplied across to stay in whole numbers: of 10 boxes, 7 gives 28 against 30 and fails, 8
    // gives 32 and passes.
    return map->greenArea->nextSlot * 4 >= hud->boxesAtStart * 3;
}

void GameManager::doubleCarry() {
    isDoubleCarry = true;
    hud->secondSlot->setActive(true);
}

void GameManager::speedUp() {
    player->speed = kBoostedSpeed;
    isSpeedBoosted = true;
}

void GameManager::moreTime() {
    // Time calls already made are not repeated, as their count stands.
    hud->secondsLeft += kMoreSeconds;
}

void GameManager::addBots() {
    // Bots first: the HUD compares its raised team size with the living bots to pick white or red.
    levelManager->addBots(kMoreBots);
    hud->addBots(kMoreBots);
}

}  // namespace funfair::boxrace
