/*
 * Fixes the joint's frame once, in onCreate, and holds a Link only while the joint is enabled, so
 * switching it off and on does not record the frame anew.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/link.h"

namespace engine {

Joint::Joint(const Options& options) : options_(options), toWorld_(!options.to) {}

Joint::~Joint() = default;

void Joint::onCreate() {
    ownTurn_ = maths::fromToRotation(axis::right, options_.axis);
    otherAnchor_ = object().toWorld(options_.anchor);
    otherTurn_ = object().rotation() * ownTurn_;
    if (!options_.to) return;
    const Object& other = options_.to->object();
    // Up to here both are in world space, which is what a joint without another body keeps.
    otherAnchor_ = other.toLocal(otherAnchor_);
    otherTurn_ = glm::conjugate(other.rotation()) * otherTurn_;
}

void Joint::onEnable() {
    link_ = std::make_unique<physics::detail::Link>(*this);
}

void Joint::onDisable() {
    link_.reset();
}

}  // namespace engine
