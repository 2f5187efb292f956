/*
 * Replaces the current level with the one the counter names, stands the player at its start and
 * opens the upgrade popup. Closing the popup calls the play screen's onPlay, and the level begins
 * when the game raises onStartGame.
 */
#include "games/action/path_shooter/level_loader.h"

#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/upgrade_popup.h"
#include "shell/level/authored_level.h"

namespace funfair::path_shooter {

void LevelLoader::initialize(PathShooterGame& manager) {
    game = manager;
    manager.onStartGame.add(this, &LevelLoader::onStart);
    loadLevel(PathShooterGame::level() - 1);
}

void LevelLoader::loadLevel(int level) {
    if (currentLevel) currentLevel->object().destroy();
    // The stored counter starts from 1 and this parameter from 0, hence the added 1; the result is
    // an index into the templates.
    level = authoredLevelIndex(level + 1, std::ssize(levelTemplates), kReplayFrom);
    currentLevel = instantiate(levelTemplates[level], object()).get<PathLevel>();
    currentLevel->initialize(*this);

    Object& player = game->player->object();
    player.setPosition(currentLevel->startPosition->position());
    player.setForward(currentLevel->startPosition->forward());
    auto& screen = *game->hud->findScreen<PlayScreen>();
    game->hud->showPopup<UpgradePopup>({&screen, &PlayScreen::onPlay});
}

}  // namespace funfair::path_shooter
