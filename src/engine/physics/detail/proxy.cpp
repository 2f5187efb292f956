/*
 * Keeps a snapshot of a collider's shape, bounds, layer and owning body for the physics code to
 * read. Changes to the object only mark the proxy stale and queue it with the space; refresh()
 * later takes the new shape, and regroup() looks up the layer, the mover and the body again if the
 * grouping may have changed. The simulation service must exist before a proxy is made and until it
 * is gone.
 */
#include "engine/physics/detail/proxy.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/obstacle.h"
#include "engine/physics/detail/simulation.h"

namespace engine::physics::detail {

Proxy::Proxy(Collider& collider)
    : PoseWatcher(collider.object()),
      collider(collider),
      serial(service<Simulation>().nextSerial()),
      isTrigger(collider.isTrigger()),
      isController(dynamic_cast<CharacterController*>(&collider) != nullptr),
      space_(service<Simulation>().space) {
    ++service<Simulation>().population;
    onRegrouped();
}

Proxy::~Proxy() {
    --service<Simulation>().population;
    if (body_) body_->disown(*this);
    space_.remove(*this);
}

Shape Proxy::shapeOf(const Collider& collider) {
    const Object& object = collider.object();
    const Form form = collider.form(object.worldScale());
    return {form, object.toWorld(collider.centre()), form.upright ? Quat() : object.rotation() * form.turn};
}

bool Proxy::isDynamic() const {
    return body_ && body_->isDynamic() && !isController;
}

void Proxy::onMoved() {
    // Many moves between two refreshes queue it once, as only the first finds the flag unset.
    if (!std::exchange(stale_, true)) space_.noteStale(*this);
}

void Proxy::onRegrouped() {
    regrouped_ = true;
    onMoved();
}

bool Proxy::refresh() {
    stale_ = false;
    const Shape shape = shapeOf(collider);
    if (!regrouped_ && shape == shape_) return false;
    // A size or a pose far enough out overflows, and the physics library corrupts its memory on what is not finite.
    const Bounds reach = shape.bounds();
    const bool isFinite = maths::isFinite(reach.min) && maths::isFinite(reach.max);
    if (isFinite) {
        shape_ = shape;
        // A controller's box grows by 0.02 on every side, twice its skin of 0.01.
        bounds_ = grown(reach, isController ? kControllerReach : 0);
    } else {
        Log::error("the collider of \"{}\" stays where it was: its size or place is not finite",
                   collider.object().name);
    }
    const bool isRegrouped = std::exchange(regrouped_, false);
    if (isRegrouped) regroup();
    // After a rejected shape, a regrouping still counts as a change if an earlier shape left
    // bounds to use. A collider that never had a finite shape reports none.
    return isFinite || (isRegrouped && !bounds_.isEmpty());
}

void Proxy::regroup() {
    // It leaves the space while `layer_` still holds the old layer.
    if (layer_ != collider.object().layer()) space_.remove(*this);
    layer_ = collider.object().layer();
    mover_ = Mover::nearestTo(collider.object());

    const Ref<Rigidbody> owner = mover_ ? mover_->getInParents<Rigidbody>() : nullptr;
    Body* body = owner ? Body::of(*owner) : nullptr;
    // Its body may have a new parent, which changes the order that bodies are placed in.
    if (body && body->isDynamic()) service<Simulation>().dynamics().noteChange();
    if (body == body_.get()) return;
    if (body_) body_->disown(*this);
    body_ = body;
    if (body_) body_->own(*this);
}

}  // namespace engine::physics::detail
