#pragma once

#include <vector>

#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/rules.h"
#include "engine/physics/detail/space.h"

namespace engine::physics::detail {

class Body;
class Link;

/// Keeps Bullet's world in line with the bodies, joints and solid colliders, and steps it. Things enter that world at
/// the start of a step, in an order that does not depend on what was asked of the space in between.
class Dynamics {
public:
    Dynamics(Space& space, const Rules& rules, Touches& collisions);

    void add(Body& body);
    void add(Link& link);
    /// A body has come, gone, or changed between kinematic and dynamic.
    void noteChange() { bodiesChanged_ = jointsChanged_ = true; }
    void noteJointChange() { jointsChanged_ = true; }

    /// Needs the space in sync, and leaves it so.
    void step();
    /// The dynamic and the swept bodies as of the last step, parents before children.
    const std::vector<Ref<Body>>& moving() const { return moving_; }

    Space& space;
    const Rules& rules;
    BulletWorld world;

private:
    void listMoving();
    void noteFreshColliders();
    void updateObstacles();
    void reconnectJoints();

    std::vector<Ref<Body>> bodies_;
    std::vector<Ref<Body>> moving_;
    std::vector<Ref<Link>> links_;
    std::vector<Ref<Link>> holding_;
    /// Solid colliders that Bullet has not caught up with.
    std::vector<Ref<Proxy>> awaiting_;
    bool bodiesChanged_ = false;
    bool jointsChanged_ = false;
    bool anyDynamic_ = false;
};

}  // namespace engine::physics::detail
