#include "games/stealth/redlight/camera_follow.h"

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
    tween::move(object(), target->position() + offset, 0.9f).ease(Ease::OutCubic).onComplete(std::move(complete));
    tween::rotate(object(), rotation, 1).ease(Ease::OutCubic);
}

}  // namespace funfair::HideAndSeek
