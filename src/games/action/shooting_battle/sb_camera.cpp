/*
 * Places the camera in three stages: initialize sets the opening pose, onStart glides to the play
 * pose, and onLateFrame then trails the target while the game's state is Start. Until initialize
 * has set the manager, onLateFrame does nothing.
 */
#include "games/action/shooting_battle/sb_camera.h"

#include "engine/physics/physics.h"
#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::SB {
namespace {}  // namespace

void CameraHandle::initialize(ShootingBattle& shootingBattle) {
    manager = shootingBattle;
    target = shootingBattle.player;
    object().setPosition(firstPosition);
    object().setEuler(firstEuler);
}

void CameraHandle::onStart(float time) {
    tween::move(object(), target->position() + positionOffset, time);
    tween::rotate(object(), eulerOffset, time);
}

void CameraHandle::onLateFrame() {
    if (!manager || manager->state != GameState::Start) return;
    const Vec3 goal = physics::shownPosition(*target) + positionOffset;
    object().setPosition(trail.step(object().position(), goal, Time::delta()));
}

}  // namespace funfair::SB
