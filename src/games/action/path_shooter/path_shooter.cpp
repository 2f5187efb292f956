/*
 * Takes a game from set-up to its result. The first frame initialises the parts and raises
 * onResetGame, startGame raises onStartGame, and onWin or onLose shows the outcome once
 * LevelLife's decide() has agreed to it.
 */
#include "games/action/path_shooter/path_shooter.h"

#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/saved_upgrades.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::path_shooter {

void PathShooterGame::onFirstFrame() {
    upgrades->initialize();
    player->initialize(*this);
    hud->initialize(*this);
    levelManager->initialize(*this);
    AudioController::instance->playMusic("Theme");
    // Comes last, because the player and the upgrades add their reset listeners in initialize and
    // would miss this first reset otherwise.
    onResetGame();
}

void PathShooterGame::startGame() {
    if (!LevelLife::instance->isReady()) return;
    LevelLife::instance->start();
    onStartGame();
}

void PathShooterGame::onWin() {
    // When decide() refuses, nothing below runs, so the stored level does not rise.
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    // Stored before the win is reported: winning level 4 leaves 5 as the level to play.
    setLevel(level() + 1);
    cheerAndReportWin();
}

void PathShooterGame::onLose() {
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    const Ref<PlayScreen> screen = hud->findScreen<PlayScreen>();
    screen->die->setActive(true);
    screen->hint->setActive(false);
    AudioController::instance->playOneShot("eff_lose");
    // The only way to lose: a toy came within reach.
    GameHost::instance->onLoseGame(false, "A toy got you!\nShoot them while they're far off.");
}

}  // namespace funfair::path_shooter
