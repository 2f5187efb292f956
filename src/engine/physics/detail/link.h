#pragma once

#include <memory>

#include "engine/physics/joint.h"

class btRigidBody;
class btTypedConstraint;

namespace engine::physics::detail {

class Body;
class Dynamics;

/// A Joint for as long as it is switched on. Bullet has its constraint only while one of the ends is dynamic.
class Link final : public Tracked {
public:
    explicit Link(Joint& joint);
    ~Link() override;

    /// Null when that end is switched off, or is the world.
    Body* ownBody() const;
    Body* otherBody() const;

    bool isHolding() const { return constraint_ != nullptr; }
    /// Makes the constraint anew if the ends call for it.
    void reconnect();
    void release();
    /// Keeps up with an end that is kinematic.
    void followAnchor();

private:
    Joint& joint_;
    Dynamics& dynamics_;
    Ref<Rigidbody> own_;
    /// The dynamic ends of the constraint.
    std::vector<Body*> held_;
    /// Stands in for an end that Bullet does not move.
    std::unique_ptr<btRigidBody> anchor_;
    Ref<Object> anchorObject_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine::physics::detail
