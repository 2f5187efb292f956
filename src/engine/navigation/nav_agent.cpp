/*
 * Passes the agent's calls on to a Walker that exists only from onEnable to onDisable. The
 * destination and the stopped state live in that Walker, so they are lost when it goes.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/detail/walker.h"

namespace engine {

NavAgent::NavAgent(const Options& options) : NavAgentOptions(options) {}

// Defined here because destroying the pointer needs the complete Walker, which the header only
// declares.
NavAgent::~NavAgent() = default;

void NavAgent::setDestination(Vec3 point) {
    if (walker_) walker_->setDestination(point);
}

std::optional<Vec3> NavAgent::destination() const {
    return walker_ ? walker_->destination() : std::nullopt;
}

void NavAgent::clearPath() {
    if (walker_) walker_->setDestination({});
}

void NavAgent::stop() {
    if (walker_) walker_->stopped = true;
}

void NavAgent::resume() {
    if (walker_) walker_->stopped = false;
}

bool NavAgent::isStopped() const {
    return walker_ && walker_->stopped;
}

void NavAgent::warp(Vec3 point) {
    if (!walker_) return;
    // The order matters: snap starts from the object's position, so the object has to be moved
    // first.
    clearPath();
    object().setPosition(point);
    walker_->snap();
}

Vec3 NavAgent::velocity() const {
    return walker_ ? walker_->velocity() : Vec3(0);
}

float NavAgent::remainingDistance() {
    return walker_ ? walker_->remainingDistance() : 0;
}

void NavAgent::onCreate() {
    object().announceRegrouping();
}

void NavAgent::onEnable() {
    walker_ = std::make_unique<navigation::detail::Walker>(*this);
}

void NavAgent::onDisable() {
    walker_.reset();
}

void NavAgent::onDestroy() {
    object().announceRegrouping();
}

}  // namespace engine
