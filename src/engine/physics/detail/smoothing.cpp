/*
 * Draws dynamic bodies part of the way through their last step, then puts them back. `show` fills
 * the list that `restore` empties, so the two must alternate.
 */
#include "engine/physics/detail/smoothing.h"

#include "engine/core/time.h"
#include "engine/physics/detail/body.h"

namespace engine::physics::detail {

Vec3 Smoothing::offsetOf(const Body& body) {
    // At a fraction of 0.25, a body that travelled 4 is drawn 3 behind its place.
    return body.isDynamic() ? body.travel() * (Time::physicsStepFraction() - 1) : Vec3(0);
}

void Smoothing::show(const std::vector<Ref<Body>>& bodies) {
    for (const Ref<Body>& body : bodies) {
        if (!body || !body->isDynamic() || body->isAsleep()) continue;
        Object& object = body->object();
        const Quat back = maths::slerp(glm::conjugate(body->turning()), Quat(), Time::physicsStepFraction());
        shifted_.push_back({object, object.localPosition(), object.localRotation(), object.position() + offsetOf(*body),
                            back * object.rotation()});
    }
    // Applied only once all poses are worked out, since moving a parent would shift the world pose
    // read from its child.
    for (const Shifted& shifted : shifted_) {
        shifted.object->setPosition(shifted.shownPosition);
        shifted.object->setRotation(shifted.shownRotation);
    }
}

void Smoothing::restore() {
    for (const Shifted& shifted : shifted_) {
        shifted.object->setLocal(shifted.localPosition, shifted.localRotation, shifted.object->localScale());
    }
    shifted_.clear();
}

}  // namespace engine::physics::detail
