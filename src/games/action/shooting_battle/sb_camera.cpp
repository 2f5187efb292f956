#include "games/action/shooting_battle/sb_camera.h"

#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::SB {

void CameraHandle::initialize(ShootingBattle& shootingBattle) {
    manager = shootingBattle;
    target = shootingBattle.player;
    object().setPosition(firstPosition);
    object().setEuler(firstEuler);
}

void CameraHandle::onStart(float time) {
    tween::move(object(), target->position() + offset, time);
    tween::rotate(object(), eulerOffset, time);
}

bool CameraHandle::isFollowing() const {
    return manager && manager->state == GameState::Start;
}

}  // namespace funfair::SB
