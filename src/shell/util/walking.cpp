/*
 * Movers that keep no state between calls: `runTowards` and `standOnGround` set the position
 * outright, while `chase` moves through the character controller.
 */
#include "shell/util/walking.h"

#include "engine/physics/physics.h"

namespace funfair {
namespace {

/// Nearer than this, squared, a runner is on its point.
constexpr float kArrived = 1e-10f;

}  // namespace

bool runTowards(Object& runner, Vec3 to, float reach, float turnShare) {
    const Vec3 from = runner.position();
    runner.setPosition(maths::moveTowards(from, to, reach));
    // Measured from the old position, so the frame that arrives still turns the runner.
    const Vec3 step = to - from;
    if (glm::dot(step, step) > kArrived) {
        runner.setRotation(glm::slerp(runner.rotation(), maths::lookRotation(step), turnShare));
    }
    return maths::squaredLength(runner.position() - to) < kArrived;
}

void chase(CharacterController& walker, Vec3 target, float speed, bool grounded) {
    Object& body = walker.object();
    Vec3 towards = target - body.position();
    // Flattened before it is normalised, so a target high above does not slow the walk.
    towards.y = 0;
    towards = maths::normalised(towards);
    if (towards == Vec3(0)) return;
    body.setRotation(maths::lookRotation(towards));
    walker.move(towards * Time::delta() * speed);
    // One unit down whatever the frame time, apart from the level move.
    if (grounded) walker.move(-axis::up);
}

void standOnGround(Object& object, float reach) {
    // The ray starts at the object's own position, and without a hit the object stays where it is.
    if (const auto ground = physics::raycast({object.position(), -axis::up}, reach, LayerMask{"Ground"})) {
        object.setPosition(ground->point);
    }
}

}  // namespace funfair
