/*
 * Switches the marble level's panels on and off, paints the power gauge and passes the result to
 * the shell. A press caught by onFrame clears the start screen and the hints, after which the
 * marbles have the input to themselves. init and resetGame both call through MarblesController's
 * instance, so that must be set before either runs.
 */
#include "games/party/marbles/marbles_screens.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "foundation/settings/game_resources.h"
#include "games/party/marbles/marbles_camera.h"
#include "games/party/marbles/marbles_controller.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::marbles {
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

void MarblesScreens::init() {
    tutorial->setActive(true);
    tutorialCircle->setActive(true);
    inPlay->setActive(true);
    wrongFlick->setActive(false);
    showReserve(MarblesController::kReserve);
    MarblesController::instance->readyNextMarble();
}

void MarblesScreens::onFrame() {
    const bool starting = startScreen->isActive() || tutorial->isActive() || tutorialCircle->isActive();
    // Once the press has hidden all three nodes, `starting` is false, so the steps below run once
    // per start.
    if (!starting || !Input::wasPressed() || isOnOtherGame(Input::position())) return;
    ShellUi::instance->inGameUi->close();
    // Started only from its ready state; in another state the press still clears the screens.
    if (LevelLife::instance->isReady()) LevelLife::instance->start();
    tutorial->setActive(false);
    tutorialCircle->setActive(false);
    startScreen->setActive(false);
}

void MarblesScreens::showReserve(int amount) {
    // Icon 0 is skipped. An amount of 2 shows icons 1 and 2 and hides 3 and 4; 0 hides all four.
    for (int k = 1; k < kIcons; ++k) reserveIcons[k]->setActive(k <= amount);
}

void MarblesScreens::showPower(float amount, bool throws) {
    power->setActive(true);
    // The fill stays within 0 to 1, so a swipe of 1.3 times the top shows a full gauge.
    powerFill->fillAmount = std::clamp(amount, 0.0f, 1.0f);
    powerFill->colour = throws ? throwsColour : throwsNothingColour;
}

void MarblesScreens::hidePower() {
    power->setActive(false);
}

void MarblesScreens::showWrongFlick() {
    wrongFlick_ = run(showingWrongFlick());
}

Routine MarblesScreens::showingWrongFlick() {
    wrongFlick->setActive(true);
    co_await seconds(kWrongFlickSeconds);
    wrongFlick->setActive(false);
}

void MarblesScreens::showResult(bool isWin) {
    inPlay->setActive(false);
    // Only a win pays gold, and it is added before the shell hears that the game is complete.
    if (isWin) {
        GameResources::addResource(ResourceType::Gold, Random::below(kLeastGold, kMostGold), "", true, 0);
        GameHost::instance->onCompleteGame();
    } else {
        GameHost::instance->onLoseGame(false);
    }
}

void MarblesScreens::resetGame() {
    startScreen->setActive(true);
    inPlay->setActive(false);
    MarblesController::instance->initGame();
    MarblesCamera::instance->resetCamera();
}

}  // namespace funfair::marbles
