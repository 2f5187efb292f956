#include "games/action/portal_defence/game_manager.h"

#include "engine/tween/motion.h"
#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/screens.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::portal_defence {
namespace {

/// At a loss the camera lifts its gaze, so that the player and the toy that caught it stand in the lowest part of the
/// screen, below the panel that the loss brings up.
constexpr float kLossPitch = 13;
constexpr float kLossTurnSeconds = 0.5f;
/// The loss is reported the moment the player is caught; the panel keeps out of sight this long, so that the catch,
/// the bite and "CAUGHT!" are seen first: the camera's lift, and a second to take in who got through.
constexpr float kCatchShownSeconds = kLossTurnSeconds + 1;

}  // namespace

void PortalGameManager::onFirstFrame() {
    screens->initialize(*this);
    player->initialize(*this);
    levelManager->initialize(*this);
}

void PortalGameManager::onWin() {
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    setLevel(storedLevel() + 1);
    cheerAndReportWin();
}

void PortalGameManager::onLose() {
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    screens->caughtOverlay->setActive(true);
    Object& eye = player->playerCamera->object();
    const Vec3 turn = eye.localEuler();
    tween::rotateLocal(eye, {kLossPitch, turn.y, turn.z}, kLossTurnSeconds);
    onFinishGame();
    AudioController::instance->playOneShot("eff_lose");
    ShellUi::instance->holdEndPanel(kCatchShownSeconds);
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::portal_defence
