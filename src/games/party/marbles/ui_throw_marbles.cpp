/*
 * Switches the level's panels and reserve icons, and reports the result to the shell. ResetGame
 * calls the controller's initGame, which puts the marbles back and then calls init here, and init
 * asks the controller for the first marble. The level then waits until onFrame sees a press that
 * starts it.
 */
#include "games/party/marbles/ui_throw_marbles.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "foundation/settings/game_resources.h"
#include "games/party/marbles/camera_throw_marbles.h"
#include "games/party/marbles/throw_marbles_controller.h"
#include "shell/shell.h"

namespace funfair::Marbles {
namespace {

constexpr int kLeastGold = 1000000;
constexpr int kMostGold = 5000000;
constexpr float kWrongFlickSeconds = 1;

/// Whether a touch here lands on the shell's list of other games, which leaves the game alone.
bool isOnOtherGame(Vec2 point) {
    for (const std::string& name : ui::namesAt(point)) {
        if (name.find("OtherGame") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void UIThrowMarblesController::init() {
    tutorial->setActive(true);
    tutorialCircle->setActive(true);
    m_PanelInGame->setActive(true);
    wrongFlick->setActive(false);
    SetImgMarbles(ThrowMarblesController::kReserve);
    // The controller must have reset its index and marbles by now, as this takes whichever marble
    // comes next.
    ThrowMarblesController::instance->SetActiveMarblesPlayer();
}

void UIThrowMarblesController::onFrame() {
    // Any one of the three still showing means that the level awaits its first press; afterwards
    // presses are ignored here.
    const bool starting = m_PanelMenuGame->isActive() || tutorial->isActive() || tutorialCircle->isActive();
    if (!starting || !Input::wasPressed() || isOnOtherGame(Input::position())) return;
    ShellUi::instance->inGameUi->close();
    tutorial->setActive(false);
    tutorialCircle->setActive(false);
    m_PanelMenuGame->setActive(false);
}

void UIThrowMarblesController::SetImgMarbles(int amount) {
    // With an amount of 3, icons 1 to 3 show and 4 is hidden. Icon 0 is never touched.
    for (int k = 1; k < kIcons; ++k) arrMarbles[k]->setActive(k <= amount);
}

void UIThrowMarblesController::ShowWrongFlick() {
    wrongFlick_ = run(showingWrongFlick());
}

Routine UIThrowMarblesController::showingWrongFlick() {
    wrongFlick->setActive(true);
    co_await seconds(kWrongFlickSeconds);
    wrongFlick->setActive(false);
}

void UIThrowMarblesController::ShowPanelEndGame(bool _checkEndGame) {
    m_PanelInGame->setActive(false);
    // Gold is given for a win alone, before the shell is told.
    if (_checkEndGame) {
        GameResources::addResource(ResourceType::Gold, Random::below(kLeastGold, kMostGold), "", true, 0);
        GameHost::instance->onCompleteGame();
    } else {
        GameHost::instance->onLoseGame(false);
    }
}

void UIThrowMarblesController::ResetGame() {
    m_PanelMenuGame->setActive(true);
    m_PanelInGame->setActive(false);
    // This ends in init, which turns m_PanelInGame and the hints on again; the press in onFrame
    // then hides the menu and hints and leaves the in-game panel showing.
    ThrowMarblesController::instance->initGame();
    CameraThrowMarbles::instance->ResetCamera();
}

}  // namespace funfair::Marbles
