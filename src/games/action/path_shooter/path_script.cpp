/*
 * Passes the point's type to the current game's player: Air calls Air(), while Ground, the
 * default, calls Ground().
 */
#include "games/action/path_shooter/path_script.h"

#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/player.h"

namespace funfair::VanTorTab {

void PathScript::SetAnimPlayer() {
    VT_Player& player = *VantorTabGameManager::instance->player;
    pathType == PathType::Air ? player.Air() : player.Ground();
}

}  // namespace funfair::VanTorTab
