/*
 * Turns a mark's type into a pose: Air calls poseForAir, and Ground, the default, calls
 * poseForGround, which also plays a sound.
 */
#include "games/action/path_shooter/path_mark.h"

#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"

namespace funfair::path_shooter {

void PathMark::poseThePlayer() {
    Player& player = *PathShooterGame::instance->player;
    pathType == PathType::Air ? player.poseForAir() : player.poseForGround();
}

}  // namespace funfair::path_shooter
