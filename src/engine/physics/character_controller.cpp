/*
 * Moves a capsule through the world by asking Walk how far it may go, then applying that offset to
 * the object and reporting what it met. The results, grounded_ and velocity_, hold until a later
 * move replaces them. A new size takes effect through reshape, which has the collider measured
 * again.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/walk.h"

namespace engine {

using namespace physics::detail;

CharacterController::CharacterController(const Options& options)
    : Collider(options.centre, false, {}), options_(options) {}

void CharacterController::move(Vec3 motion) {
    if (!proxy()) return;
    if (!maths::isFinite(motion)) {
        return Log::error("\"{}\" stays where it was: it was asked to move by ({}, {}, {}), which is not finite",
                          object().name, motion.x, motion.y, motion.z);
    }
    const Walk walk(*Simulation::synced(), *proxy(), options_, motion);
    if (walk.offset() != Vec3(0)) object().translate(walk.offset());
    grounded_ = walk.isGrounded();
    velocity_ = Time::delta() > 0 ? walk.offset() / Time::delta() : Vec3(0);

    for (const Walk::Hit& hit : walk.hits()) {
        // A handler may switch this controller off or destroy a collider later in the list, so
        // both are checked again before each call.
        if (!proxy() || !hit.other) continue;
        object().notify(&Component::onControllerHit,
                        ControllerHit{hit.other->collider, hit.contact.point, hit.contact.normal, hit.direction});
    }
}

void CharacterController::setSize(float radius, float height) {
    options_.radius = radius;
    options_.height = height;
    reshape();
}

Form CharacterController::form(Vec3 scale) const {
    scale = glm::abs(scale);
    // A scale of (2, 1, 3) turns a radius of 0.4 and a height of 1.6 into 1.2 and 1.6.
    Form form = Form::capsule(options_.radius * std::max(scale.x, scale.z), options_.height * scale.y);
    form.upright = true;
    return form;
}

void CharacterController::onCreate() {
    object().announceRegrouping();
}

void CharacterController::onDestroy() {
    object().announceRegrouping();
}

}  // namespace engine
