/*
 * Each late frame, if the mode allows it, moves the camera one trail step towards a goal that the
 * clearance may have pulled in along the offset.
 */
#include "shell/util/follow_camera.h"

#include "engine/physics/physics.h"
#include "shell/level/level_life.h"

namespace funfair {

Vec3 FollowCamera::goal() const {
    const Vec3 at = physics::shownPosition(*target);
    const float length = glm::length(offset);
    // An offset of no length has no direction to cast along.
    if (!clearance || length < 1e-4f) return at + offset;
    const Vec3 way = offset / length;
    return at + way * clearance->reach(at, way, length, at);
}

void FollowCamera::step() {
    if (!target) return;
    const Vec3 to = goal();
    Vec3 next = trail.step(object().position(), to, Time::delta());
    if (clearance) {
        // A wall has pulled the goal in nearer than the camera would stand: it goes there at once.
        const Vec3 at = physics::shownPosition(*target);
        const float pulledTo = glm::distance(at, to);
        // With an offset 10 long and a goal pulled in to 4, a trailed place 7 from the target
        // snaps to the goal, while one 3 away goes on trailing outwards.
        if (pulledTo < glm::length(offset) - 1e-3f && glm::distance(at, next) > pulledTo) {
            next = to;
            // Speed gathered before the snap would otherwise carry into the next step.
            trail.velocity = Vec3(0);
        }
    }
    object().setPosition(next);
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
