/*
 * Keeps one level in the scene at a time. LoadLevel destroys the old level object, builds the next
 * from its template, sets the player at its start and opens the upgrade popup, handing it the
 * in-game screen's play action. When the manager raises onStartGame, the level loaded by then is
 * activated.
 */
#include "games/action/path_shooter/level_manager.h"

#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/screen_in_game.h"
#include "games/action/path_shooter/ui_manager.h"
#include "games/action/path_shooter/upgrade_popup.h"

namespace funfair::VanTorTab {

void VantorTabLevelManager::initialize(VantorTabGameManager& manager) {
    // Set before LoadLevel, which reaches the player and the UI through it.
    gameManager = manager;
    manager.onStartGame.add(this, &VantorTabLevelManager::onStart);
    LoadLevel(VantorTabGameManager::Level() - 1);
}

void VantorTabLevelManager::LoadLevel(int level) {
    if (currentLevel) currentLevel->object().destroy();
    const int count = std::ssize(levelObjects);
    // With ten templates, levels 0 to 9 load in order, and level 10 or higher draws an index from
    // 6 on.
    if (level >= count) level = Random::below(kReplayFrom, count);
    currentLevel = instantiate(levelObjects[level], object()).get<VantorTabLevelObject>();
    currentLevel->initialize(*this);

    Object& player = gameManager->player->object();
    player.setPosition(currentLevel->startPosition->position());
    player.setForward(currentLevel->startPosition->forward());
    auto& screen = *gameManager->vantorTabUIManager->GetScreen<ScreenInGame>();
    gameManager->vantorTabUIManager->ShowPopup<UpgradePopup>({&screen, &ScreenInGame::OnPlayBtn});
}

}  // namespace funfair::VanTorTab
