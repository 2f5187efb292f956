#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine::physics::detail {

class Rules;
class Touches;

/// What Bullet's world needs to exist before it and outlast it.
struct BulletParts {
    explicit BulletParts(const Rules& rules);
    ~BulletParts();

    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> roundContacts;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world under our rules of who meets whom and how surfaces combine. It reports each step's contacts.
class BulletWorld : BulletParts, public btDiscreteDynamicsWorld {
public:
    BulletWorld(const Rules& rules, Touches& collisions);

    /// Wakes the bodies whose bounds meet this object's.
    void wakeAround(const btCollisionObject& object);

    /// When false, there is nobody to wake.
    bool hasSleepers = false;

private:
    void performDiscreteCollisionDetection() override;
    void review(btPersistentManifold& manifold);

    const Rules& rules_;
    Touches& collisions_;
};

}  // namespace engine::physics::detail
