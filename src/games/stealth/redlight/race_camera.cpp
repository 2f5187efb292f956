#include "games/stealth/redlight/race_camera.h"

#include "engine/physics/physics.h"
#include "games/stealth/redlight/game_manager.h"

namespace funfair::redlight {

void RaceCamera::onCreate() {
    instance.set(*this);
    startPoint = object().position();
    startAngle = object().euler();
}

void RaceCamera::reset() {
    object().setPosition(startPoint);
    object().setEuler(startAngle);
}

void RaceCamera::swoopToPlayer(Callback<> complete) {
    tween::move(object(), target->position() + offset, 0.9f).ease(Ease::OutCubic).onComplete(std::move(complete));
    tween::rotate(object(), rotation, 1).ease(Ease::OutCubic);
}

void RaceCamera::onLateFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    const Vec3 goal = physics::shownPosition(*target) + offset;
    object().setPosition(maths::lerp(object().position(), goal, runSpeed * Time::delta()));
}

}  // namespace funfair::redlight
