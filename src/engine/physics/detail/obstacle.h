#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/detail/part.h"

namespace engine::physics::detail {

class BulletWorld;

/// A solid collider that dynamic bodies meet but cannot move: scenery, a kinematic body's or a controller.
class Obstacle {
public:
    Obstacle(BulletWorld& world, Proxy& proxy);
    ~Obstacle();

    /// Goes to where its collider is. False when that has changed its form, and needs a new obstacle.
    bool follow();

private:
    BulletWorld& world_;
    Part part_;
    btCollisionObject object_;
};

}  // namespace engine::physics::detail
