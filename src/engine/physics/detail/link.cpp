/*
 * Turns a joint into a Bullet constraint between two rigid bodies, and takes it away again.
 * `reconnect` compares the joint's ends with what is held and, where they differ, releases the old
 * constraint and builds another, with an anchor body in place of an end that Bullet does not move.
 * `followAnchor` then keeps that anchor with its object between rebuilds. Held bodies point back
 * here through their `links`, so `held_` and those lists have to change together.
 */
#include "engine/physics/detail/link.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/simulation.h"

namespace engine::physics::detail {
namespace {

/// The joint's axis is the x of both frames.
std::unique_ptr<btTypedConstraint> makeConstraint(const Joint::Options& options, btRigidBody& other, btRigidBody& own,
                                                  const btTransform& inOther, const btTransform& inOwn) {
    if (options.kind == Joint::Kind::Ball) {
        auto ball = std::make_unique<btConeTwistConstraint>(own, other, inOwn, inOther);
        ball->setLimit(glm::radians(options.swing), glm::radians(options.swing), glm::radians(options.twist));
        return ball;
    }
    if (options.kind == Joint::Kind::Fixed) return std::make_unique<btFixedConstraint>(own, other, inOwn, inOther);

    // A Bullet hinge turns about the z of its frames, so this quarter turn lays z along the
    // joint's x.
    const btTransform zAlongX = toBullet(Vec3(0), maths::angleAxis(90, axis::up));
    auto hinge = std::make_unique<btHingeConstraint>(own, other, inOwn * zAlongX, inOther * zAlongX);
    // From -45 to 90 is a range of 135 degrees and gets limits; from -180 to 180 is a full turn
    // and stays free.
    if (options.highest - options.lowest < 360) {
        hinge->setLimit(glm::radians(options.lowest), glm::radians(options.highest));
    }
    return hinge;
}

}  // namespace

Link::Link(Joint& joint)
    : joint_(joint), dynamics_(service<Simulation>().dynamics()), own_(joint.object().get<Rigidbody>()) {
    if (!own_) throw std::logic_error("a joint needs a Rigidbody on its object");
    dynamics_.add(*this);
}

Link::~Link() {
    release();
    dynamics_.noteJointChange();
}

Body* Link::ownBody() const {
    return own_ ? Body::of(*own_) : nullptr;
}

Body* Link::otherBody() const {
    return joint_.options_.to ? Body::of(*joint_.options_.to) : nullptr;
}

void Link::reconnect() {
    constexpr int kIterations = 20;
    Body* own = ownBody();
    Body* other = otherBody();
    const bool whole = own && (other || joint_.toWorld_);
    const std::size_t dynamicEnds = whole ? own->isDynamic() + (other && other->isDynamic()) : 0;
    // A dynamic door hinged to the world has one dynamic end: the first call finds 1 against 0 and
    // builds, the next finds 1 against 1 and keeps the constraint. An incomplete joint counts 0,
    // so whatever it held is released.
    if (dynamicEnds == held_.size()) return;
    release();
    if (dynamicEnds == 0) return;

    const auto end = [&](Body* body, Vec3 anchor, Quat turn) {
        btRigidBody* rigid = body ? body->simulated() : nullptr;
        if (rigid) {
            held_.push_back(body);
            body->links.push_back(this);
            body->steady();
            body->wake();
        } else {
            anchor_ = std::make_unique<btRigidBody>(0, nullptr, nullptr);
            anchorObject_ = body ? &body->object() : nullptr;
            followAnchor();
            rigid = anchor_.get();
        }
        // Bullet places a rigid body by its centre of mass, not by the object's origin, so the
        // frame is first built in world space and then taken into the rigid body's own. For the
        // world end the anchor stays at the identity.
        const btTransform frame =
            body ? toBullet(body->object().toWorld(anchor), body->object().rotation() * turn) : toBullet(anchor, turn);
        return std::pair(rigid, rigid->getWorldTransform().inverseTimes(frame));
    };
    const auto [ownRigid, inOwn] = end(own, joint_.options_.anchor, joint_.ownTurn_);
    const auto [otherRigid, inOther] = end(other, joint_.otherAnchor_, joint_.otherTurn_);
    constraint_ = makeConstraint(joint_.options_, *otherRigid, *ownRigid, inOther, inOwn);
    constraint_->setOverrideNumSolverIterations(kIterations);
    dynamics_.world.addConstraint(constraint_.get());
}

void Link::release() {
    if (!constraint_) return;
    dynamics_.world.removeConstraint(constraint_.get());
    // The constraint refers to the anchor, so it has to go first.
    constraint_.reset();
    anchor_.reset();
    anchorObject_ = {};
    for (Body* body : std::exchange(held_, {})) {
        std::erase(body->links, this);
        body->wake();
    }
}

void Link::followAnchor() {
    if (!anchorObject_) return;
    const btTransform place = toBullet(anchorObject_->position(), anchorObject_->rotation());
    // Without this test an anchor at rest would wake the held bodies in every step, and they could
    // not fall asleep.
    if (place == anchor_->getWorldTransform()) return;
    anchor_->setWorldTransform(place);
    for (Body* body : held_) body->wake();
}

}  // namespace engine::physics::detail
