/*
 * Advances Bullet by one step after passing on what has changed since the last. New bodies and
 * joints only join a list and raise a flag; `step` then lists the moving bodies, queues fresh
 * colliders, and brings obstacles and joints up to date before Bullet runs. While no body is
 * dynamic Bullet is not run, and the queued colliders and the joint flag wait for a later step.
 */
#include "engine/physics/detail/dynamics.h"

#include "engine/core/time.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/link.h"
#include "engine/physics/detail/obstacle.h"

namespace engine::physics::detail {
namespace {

template <class T>
void dropDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
}

int depthOf(const Ref<Body>& body) {
    int depth = 0;
    for (Ref<Object> above = body->object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

Dynamics::Dynamics(Space& space, const Rules& rules, Touches& collisions)
    : space(space), rules(rules), world(rules, collisions) {}

void Dynamics::add(Body& body) {
    bodies_.emplace_back(body);
    noteChange();
}

void Dynamics::add(Link& link) {
    links_.emplace_back(link);
    noteJointChange();
}

void Dynamics::step() {
    if (std::exchange(bodiesChanged_, false)) listMoving();
    noteFreshColliders();
    for (const Ref<Body>& body : moving_) body->beforeStep();

    if (anyDynamic_) {
        updateObstacles();
        if (std::exchange(jointsChanged_, false)) reconnectJoints();
        for (const Ref<Link>& link : holding_) link->followAnchor();
        // With no substeps allowed, Bullet advances by the whole interval at once instead of
        // dividing it up and interpolating.
        world.stepSimulation(Time::physicsStep(), 0);
        for (const Ref<Body>& body : moving_) body->afterStep();
        space.sync();
    }

    world.hasSleepers = false;
    for (const Ref<Body>& body : moving_) {
        world.hasSleepers = world.hasSleepers || body->isAsleep();
        // A trigger that it only passed through must be let go of, even if it moves no further.
        if (!body->isSwept()) continue;
        for (Proxy* collider : body->colliders()) space.markFresh(*collider);
    }
}

void Dynamics::listMoving() {
    dropDead(bodies_);
    dropDead(links_);
    moving_.clear();
    anyDynamic_ = false;
    for (const Ref<Body>& body : bodies_) {
        // A kinematic body that is not swept is left out, so it gets neither half of a step.
        if (body->isDynamic() || body->isSwept()) moving_.push_back(body);
        anyDynamic_ = anyDynamic_ || body->isDynamic();
    }
    // Placing a parent moves its children.
    std::ranges::stable_sort(moving_, {}, depthOf);
}

void Dynamics::noteFreshColliders() {
    // Without a dynamic body nothing empties the list, so it is swept whenever it would have to grow.
    if (awaiting_.size() + space.fresh().size() > awaiting_.capacity()) dropDead(awaiting_);
    for (const Ref<Proxy>& proxy : space.fresh()) {
        if (!proxy || proxy->isTrigger) continue;
        // A dynamic collider matters here only if it still has an obstacle from before, which
        // `updateObstacles` then removes.
        if (proxy->isDynamic() && !proxy->obstacle_) continue;
        // The flag keeps a collider from being queued twice when it turns up fresh in several
        // steps.
        if (!std::exchange(proxy->awaitsSimulation_, true)) awaiting_.push_back(proxy);
    }
}

void Dynamics::updateObstacles() {
    dropDead(awaiting_);
    std::ranges::sort(awaiting_, {}, [](const Ref<Proxy>& proxy) { return proxy->serial; });
    for (const Ref<Proxy>& proxy : awaiting_) {
        proxy->awaitsSimulation_ = false;
        if (proxy->isDynamic()) {
            proxy->obstacle_.reset();
        } else if (!proxy->obstacle_ || !proxy->obstacle_->follow()) {
            // The new obstacle is built before the assignment destroys the old one, so for a
            // moment both exist.
            proxy->obstacle_ = std::make_unique<Obstacle>(world, *proxy);
        }
    }
    awaiting_.clear();
}

void Dynamics::reconnectJoints() {
    dropDead(links_);
    holding_.clear();
    for (const Ref<Link>& link : links_) {
        link->reconnect();
        if (link->isHolding()) holding_.push_back(link);
    }

    // Each assembly takes the lowest serial among its bodies, which spreads one joint further with every pass.
    for (const Ref<Body>& body : bodies_) body->assembly = body->serial;
    // With bodies 3, 5 and 8 and the links 5-8 and then 3-5, the first pass gives 3, 3, 5, the
    // second 3, 3, 3, and the third changes nothing and ends the loop. A link to the world joins
    // nothing.
    for (bool spreading = true; std::exchange(spreading, false);) {
        for (const Ref<Link>& link : links_) {
            Body* a = link->ownBody();
            Body* b = link->otherBody();
            if (!a || !b || a->assembly == b->assembly) continue;
            a->assembly = b->assembly = std::min(a->assembly, b->assembly);
            spreading = true;
        }
    }
}

}  // namespace engine::physics::detail
