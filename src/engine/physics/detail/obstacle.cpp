/*
 * Puts a collider into the Bullet world as a static object, and wakes what is around it when it
 * appears, moves or goes.
 */
#include "engine/physics/detail/obstacle.h"

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/bullet_world.h"

namespace engine::physics::detail {

Obstacle::Obstacle(BulletWorld& world, Proxy& proxy) : world_(world), part_(proxy, false) {
    object_.setCollisionShape(&part_.shape());
    object_.setWorldTransform(toBullet(proxy.shape().centre, proxy.shape().rotation));
    object_.setActivationState(ISLAND_SLEEPING);
    // The mask leaves out the static group, so obstacles are not paired with each other.
    world_.addCollisionObject(&object_, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    world_.wakeAround(object_);
}

Obstacle::~Obstacle() {
    world_.wakeAround(object_);
    world_.removeCollisionObject(&object_);
}

bool Obstacle::follow() {
    const Shape& shape = part_.proxy.shape();
    if (!shape.form.resembles(part_.form)) return false;
    // What rested at the old place has to wake as well as what is near the new one.
    world_.wakeAround(object_);
    object_.setWorldTransform(toBullet(shape.centre, shape.rotation));
    world_.updateSingleAabb(&object_);
    world_.wakeAround(object_);
    return true;
}

}  // namespace engine::physics::detail
