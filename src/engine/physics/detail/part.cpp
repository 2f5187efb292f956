/*
 * Turns a collider's form into the Bullet shape that stands for it, and ties the two together
 * through the shape's user pointer.
 */
#include "engine/physics/detail/part.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/mesh_tree.h"

namespace engine::physics::detail {
namespace {

std::unique_ptr<btCollisionShape> makeShape(const Form& form, bool dynamic) {
    // Bullet's margin lies outside a hull, and its default would show as a gap.
    constexpr float kHullMargin = 0.005f;
    const btVector3 measures = toBullet(form.measures);
    if (form.kind == Form::Kind::Box) return std::make_unique<btBoxShape>(measures);
    // Bullet wants the full distance between the centres of the caps, without the radii.
    if (form.kind == Form::Kind::Round) return std::make_unique<btCapsuleShape>(form.radius(), 2 * form.halfLength());
    if (!dynamic && !form.mesh->isConvex()) {
        // This wraps the mesh's own tree rather than copying it, so the mesh has to outlive the
        // part.
        return std::make_unique<btScaledBvhTriangleMeshShape>(&form.mesh->tree().bulletShape(), measures);
    }
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // False puts off the box around the hull, which is then worked out once after the last point.
    for (Vec3 vertex : form.mesh->vertices()) hull->addPoint(toBullet(vertex * form.measures), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

// The members' order matters: `form` is declared before `shape_`, which is made from it.
Part::Part(Proxy& proxy, bool dynamic) : proxy(proxy), form(proxy.shape().form), shape_(makeShape(form, dynamic)) {
    shape_->setUserPointer(this);
}

Part::~Part() = default;

const Part& Part::of(const btCollisionShape& shape) {
    return *static_cast<const Part*>(shape.getUserPointer());
}

}  // namespace engine::physics::detail
