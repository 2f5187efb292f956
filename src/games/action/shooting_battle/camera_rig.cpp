/*
 * Holds the opening pose, swings to the play pose when told, and then trails the target while the
 * level is in play.
 */
#include "games/action/shooting_battle/camera_rig.h"

#include "engine/physics/physics.h"
#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {
namespace {}  // namespace

void CameraRig::initialize(ShootingBattle& shootingBattle) {
    game = shootingBattle;
    target = shootingBattle.player;
    object().setPosition(openingPosition);
    object().setEuler(openingAngles);
}

void CameraRig::moveToPlay(float time) {
    // The goal is fixed at the call; a target that moves meanwhile is caught up with by
    // onLateFrame(), which leaves the angles alone.
    tween::move(object(), target->position() + playOffset, time);
    tween::rotate(object(), playAngles, time);
}

void CameraRig::onLateFrame() {
    if (!game || !LevelLife::instance->isPlaying()) return;
    const Vec3 goal = physics::shownPosition(*target) + playOffset;
    object().setPosition(trail_.step(object().position(), goal, Time::delta()));
}

}  // namespace funfair::shooting_battle
