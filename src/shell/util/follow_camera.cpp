#include "shell/util/follow_camera.h"

#include "engine/physics/physics.h"
#include "shell/level/level_life.h"

namespace funfair {

Vec3 FollowCamera::goal() const {
    return physics::shownPosition(*target) + offset;
}

void FollowCamera::step() {
    if (target) object().setPosition(trail.step(object().position(), goal(), Time::delta()));
}

bool FollowCamera::isFollowing() const {
    switch (following) {
        case Following::WhilePlaying: return LevelLife::instance && LevelLife::instance->isPlaying();
        case Following::Always: return true;
        case Following::Off: return false;
    }
    return false;
}

void FollowCamera::onLateFrame() {
    if (isFollowing()) step();
}

}  // namespace funfair
