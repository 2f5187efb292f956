/*
 * Runs the panels of the game and reports its result. A click on the play button swaps the menu
 * for the play panel, starts the controller's game and shows the first instruction. The end of a
 * game hides the play panel and tells the game host of the win or loss, and a reset returns to the
 * menu, then sets up the controller and the camera.
 */
#include "games/party/bowls/ui_bowls.h"

#include "games/party/bowls/bowls_controller.h"
#include "games/party/bowls/camera_swap_bowls.h"
#include "shell/shell.h"

namespace funfair::Bowls {

void UIBowlsController::onCreate() {
    m_ButtonShowIngame->onClick.add(this, &UIBowlsController::startPlay);
}

void UIBowlsController::startPlay() {
    // Clicks count only while the menu is open, so one game is not started twice.
    if (!m_PanelMenuGame->isActive()) return;
    ShellUi::instance->inGameUi->close();
    m_PanelMenuGame->setActive(false);
    m_PanelInGame->setActive(true);
    BowlsController::instance->StartGame();
    ShowInstruction(0, "Notice the marbles in the bowl of colors");
}

void UIBowlsController::ShowInstruction(float timeDelayStart, std::string description) {
    // The hand belongs to the wait for a tap, so a new instruction takes it away. It may be left
    // unwired.
    if (tapHint) tapHint->setActive(false);
    instruction_ = run(IE_ShowTextContruction(timeDelayStart, std::move(description)));
}

Routine UIBowlsController::IE_ShowTextContruction(float timeDelayStart, std::string description) {
    TextInstruction->object().setActive(false);
    co_await seconds(timeDelayStart);
    // The text changes while the label is hidden, so the old words are not seen again after the
    // wait.
    TextInstruction->text = description;
    TextInstruction->object().setActive(true);
}

void UIBowlsController::ShowPanelEndGame(bool _checkEndGame) {
    m_PanelInGame->setActive(false);
    if (_checkEndGame)
        GameHost::instance->onCompleteGame();
    else
        GameHost::instance->onLoseGame(false);
}

void UIBowlsController::ResetGame() {
    m_PanelMenuGame->setActive(true);
    m_PanelInGame->setActive(false);
    BowlsController::instance->initGame();
    BowlsController::instance->Idle();
    CameraSwapBowls::instance->ResetCamera();
}

}  // namespace funfair::Bowls
