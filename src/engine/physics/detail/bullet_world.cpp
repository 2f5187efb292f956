#include "engine/physics/detail/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/part.h"
#include "engine/physics/detail/rules.h"
#include "engine/physics/detail/touches.h"

namespace engine::physics::detail {
namespace {

/// Surfaces this close count as touching.
constexpr float kTouching = 0.01f;

Proxy& proxyOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        shape = compound.getChildShape(std::clamp(child, 0, compound.getNumChildShapes() - 1));
    }
    return Part::of(*shape).proxy;
}

Vec3 velocityOf(const btCollisionObject& object) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? fromBullet(body->getLinearVelocity()) : Vec3(0);
}

Shape shapeOf(const btCollisionObjectWrapper& wrapper) {
    const btTransform& place = wrapper.getWorldTransform();
    return {Part::of(*wrapper.getCollisionShape()).form, fromBullet(place.getOrigin()), rotationOf(place)};
}

/// Contacts of a capsule with a box or another capsule, from our exact geometry.
class RoundContacts : public btCollisionAlgorithm {
public:
    struct Maker : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper*,
                                                       const btCollisionObjectWrapper*) override {
            return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundContacts))) RoundContacts(info);
        }
    };

    using btCollisionAlgorithm::btCollisionAlgorithm;
    ~RoundContacts() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (first->getCollisionShape()->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) std::swap(first, second);
        const Capsule capsule = shapeOf(*first).capsule();
        const Shape other = shapeOf(*second);
        const Contact nearest = separation(capsule, other);
        if (!manifold_) {
            if (nearest.distance > kTouching) return;
            manifold_ = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
        }
        result->setPersistentManifold(manifold_);
        result->addContactPoint(toBullet(nearest.normal), toBullet(nearest.point), nearest.distance);

        // A capsule that lies on its side rests on both ends.
        constexpr float kLying = 0.1f;
        if (capsule.a != capsule.b && std::abs(glm::dot(capsule.b - capsule.a, nearest.normal)) < kLying) {
            for (Vec3 end : {capsule.a, capsule.b}) {
                const Contact contact = separation({end, end, capsule.radius}, other);
                result->addContactPoint(toBullet(contact.normal), toBullet(contact.point), contact.distance);
            }
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_ = nullptr;
};

class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const Rules& rules)
        : btCollisionDispatcher(&configuration), rules_(rules) {
        // The default scales the distance at which a contact breaks with the bodies, and small ones would flicker.
        setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!a->isActive() && !b->isActive()) return false;
        // The parts of a compound are sorted out when their contacts are known.
        if (a->getCollisionShape()->isCompound() || b->getCollisionShape()->isCompound()) return true;
        return rules_.collide(proxyOf(*a, 0), proxyOf(*b, 0));
    }

private:
    const Rules& rules_;
};

btDefaultCollisionConstructionInfo smallPools() {
    // Bullet's defaults take 4 MB at once; beyond a pool it uses the heap.
    constexpr int kPairs = 512;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
    return info;
}

}  // namespace

BulletParts::BulletParts(const Rules& rules)
    : configuration(smallPools()),
      roundContacts(std::make_unique<RoundContacts::Maker>()),
      dispatcher(std::make_unique<Dispatcher>(configuration, rules)) {
    // A hull that lands flat finds all its corners at once, and does not tip over the first.
    configuration.setConvexConvexMultipointIterations();
    for (int other : {CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}) {
        dispatcher->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, other, roundContacts.get());
        dispatcher->registerCollisionCreateFunc(other, CAPSULE_SHAPE_PROXYTYPE, roundContacts.get());
    }
}

BulletParts::~BulletParts() = default;

BulletWorld::BulletWorld(const Rules& rules, Touches& collisions)
    : BulletParts(rules),
      btDiscreteDynamicsWorld(dispatcher.get(), &broadphase, &solver, &configuration),
      rules_(rules),
      collisions_(collisions) {
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    // Slower impacts do not bounce, so that a ball comes to rest.
    info.m_restitutionVelocityThreshold = 1;
    // Overlap is undone without adding speed, and briskly: a falling body sinks in by a whole step's travel.
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_erp2 = 0.6f;
    // Stop iterating once nothing changes, which for a crowd on a floor is at once.
    info.m_leastSquaresResidualThreshold = 1e-6f;
}

void BulletWorld::wakeAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    if (hasSleepers) broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void BulletWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) review(*dispatcher->getManifoldByIndexInternal(i));
}

void BulletWorld::review(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    Proxy& a = proxyOf(*manifold.getBody0(), deepest->m_index0);
    Proxy& b = proxyOf(*manifold.getBody1(), deepest->m_index1);
    if (!rules_.collide(a, b)) {
        manifold.clearManifold();
        return;
    }

    const PhysicsMaterial first = a.collider.material();
    const PhysicsMaterial second = b.collider.material();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = std::sqrt(first.friction * second.friction);
        point.m_combinedRestitution = std::max(first.bounce, second.bounce);
        if (point.getDistance() < deepest->getDistance()) deepest = &point;
    }

    // Bullet brakes a body that is about to close a gap, so that is a touch too.
    Touch touch(a, b);
    touch.point = fromBullet(deepest->getPositionWorldOnB());
    touch.normal = fromBullet(deepest->m_normalWorldOnB);
    touch.relativeVelocity = velocityOf(*manifold.getBody1()) - velocityOf(*manifold.getBody0());
    const float closing = std::max(0.0f, glm::dot(touch.relativeVelocity, touch.normal));
    if (deepest->getDistance() <= kTouching + closing * getDispatchInfo().m_timeStep) collisions_.add(touch);
}

}  // namespace engine::physics::detail
