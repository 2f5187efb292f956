#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/part.h"
#include "engine/physics/rigidbody.h"

class btRigidBody;

namespace engine::physics::detail {

class Dynamics;
class Link;

/// A Rigidbody for as long as it is switched on. Bullet knows it only while it is dynamic.
class Body final : public Tracked {
public:
    explicit Body(Rigidbody& owner);
    ~Body() override;

    /// Null while it is switched off.
    static Body* of(const Rigidbody& owner) { return owner.body_.get(); }

    Object& object() const { return owner_.object(); }
    bool isDynamic() const { return !owner_.options_.kinematic; }
    bool isSwept() const { return owner_.options_.swept; }
    bool isAsleep() const;
    /// The centre of its colliders' volume.
    Vec3 centreOfMass() const;
    /// How it moved and turned in the last step.
    Vec3 travel() const { return travel_; }
    Quat turning() const { return turning_; }
    const std::vector<Proxy*>& colliders() const { return colliders_; }

    void own(Proxy& collider);
    void disown(Proxy& collider);
    /// After a change of the owner's options.
    void retune();
    void wake();

    /// Null unless it was dynamic in the last step.
    btRigidBody* simulated() const;
    /// Makes it harder to spin: joints shake limbs that turn much more easily than they move.
    void steady();

    /// The halves of a step, on either side of Bullet's.
    void beforeStep();
    void afterStep();

    const std::uint32_t serial;
    /// The same for all bodies that joints hold together.
    std::uint32_t assembly;
    /// The joints that hold on to `simulated`.
    std::vector<Link*> links;
    // What the next step adds.
    Vec3 velocityChange;
    Vec3 spinChange;
    Vec3 angularImpulse;

private:
    struct Built;

    bool fitsColliders() const;
    void build();
    void dismantle();
    void applyOptions();
    void takePose();
    void takeVelocities();
    /// How much of a move of its centre of mass it can make without passing through a solid.
    Vec3 clearPartOf(Vec3 move) const;

    Rigidbody& owner_;
    Dynamics& dynamics_;
    std::vector<Proxy*> colliders_;
    std::unique_ptr<Built> built_;
    /// Where the last step left the object. Anything else means that logic has moved it.
    Vec3 position_;
    Quat rotation_;
    Vec3 travel_;
    Quat turning_;
    bool wasDynamic_;
    bool placed_ = false;
    bool steadied_ = false;
};

}  // namespace engine::physics::detail
