#include "games/action/shooting_battle/camera_rig.h"

#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {

void CameraRig::initialize(ShootingBattle& shootingBattle) {
    target = shootingBattle.player;
    object().setPosition(openingPosition);
    object().setEuler(openingAngles);
}

void CameraRig::moveToPlay(float time) {
    tween::move(object(), target->position() + offset, time);
    tween::rotate(object(), playAngles, time);
}

}  // namespace funfair::shooting_battle
