/*
 * Switches between the start screen and the play view, and passes the result of a level to the
 * shell. A click on the play button starts the controller's level and then the first instruction.
 * At the end the play view is hidden and the win or loss goes to the game host, and a reset brings
 * the start screen back before the controller and the camera are set up again.
 */
#include "games/party/bowls/bowls_screens.h"

#include "games/party/bowls/bowls_camera.h"
#include "games/party/bowls/bowls_controller.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::bowls {

void BowlsScreens::onCreate() {
    playButton->onClick.add(this, &BowlsScreens::startPlay);
}

void BowlsScreens::startPlay() {
    // A click that comes after the start screen has closed is dropped, or it would start the level
    // a second time.
    if (!startScreen->isActive()) return;
    ShellUi::instance->inGameUi->close();
    startScreen->setActive(false);
    inPlay->setActive(true);
    if (LevelLife::instance->isReady()) LevelLife::instance->start();
    BowlsController::instance->startGame();
    showInstruction(0, "Notice the marbles in the bowl of colors");
}

void BowlsScreens::showInstruction(float timeDelayStart, std::string description) {
    instruction_ = run(showingInstruction(timeDelayStart, std::move(description)));
}

Routine BowlsScreens::showingInstruction(float timeDelayStart, std::string description) {
    instruction->object().setActive(false);
    co_await seconds(timeDelayStart);
    instruction->text = description;
    instruction->object().setActive(true);
}

void BowlsScreens::showResult(bool isWin) {
    inPlay->setActive(false);
    if (isWin)
        GameHost::instance->onCompleteGame();
    else
        GameHost::instance->onLoseGame(false);
}

void BowlsScreens::resetGame() {
    startScreen->setActive(true);
    inPlay->setActive(false);
    BowlsController::instance->initGame();
    BowlsController::instance->idle();
    BowlsCamera::instance->resetCamera();
}

}  // namespace funfair::bowls
