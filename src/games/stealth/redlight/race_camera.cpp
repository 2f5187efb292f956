#include "games/stealth/redlight/race_camera.h"

namespace funfair::redlight {

void RaceCamera::onCreate() {
    instance.set(*this);
    startPoint_ = object().position();
    startAngles_ = object().euler();
}

void RaceCamera::reset() {
    object().setPosition(startPoint_);
    object().setEuler(startAngles_);
}

void RaceCamera::swoopToPlayer(Callback<> complete) {
    tween::move(object(), target->position() + offset, 0.9f).ease(Ease::OutCubic).onComplete(std::move(complete));
    tween::rotate(object(), playAngles, 1).ease(Ease::OutCubic);
}

}  // namespace funfair::redlight
