/*
 * Keeps the camera's starting pose for reset, tweens it to the player on request, and eases it
 * after the target while the level plays.
 */
#include "games/stealth/redlight/camera_follow.h"

#include "engine/physics/physics.h"
#include "games/stealth/redlight/game_manager.h"

namespace funfair::HideAndSeek {

void CameraFollow::onCreate() {
    instance.set(*this);
    startPoint = object().position();
    startAngle = object().euler();
}

void CameraFollow::reset() {
    object().setPosition(startPoint);
    object().setEuler(startAngle);
}

void CameraFollow::MoveToPlayer(Callback<> complete) {
    // The callback comes when the move ends at 0.9 s, a tenth of a second before the turn does.
    tween::move(object(), target->position() + offset, 0.9f).ease(Ease::OutCubic).onComplete(std::move(complete));
    tween::rotate(object(), rotation, 1).ease(Ease::OutCubic);
}

void CameraFollow::onLateFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    const Vec3 goal = physics::shownPosition(*target) + offset;
    // Closes a share of the gap each frame: a speedMove of 5 over 0.02 s covers a tenth.
    object().setPosition(maths::lerp(object().position(), goal, speedMove * Time::delta()));
}

}  // namespace funfair::HideAndSeek
