#pragma once

#include <array>
#include <functional>
#include <optional>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/detail/shape.h"

namespace engine::physics::detail {

using Triangle = std::array<Vec3, 3>;

/// Bullet's search tree over the triangles of a CollisionMesh. The calls take a shape that has this mesh as its form.
class MeshTree {
public:
    explicit MeshTree(const CollisionMesh& mesh);

    btBvhTriangleMeshShape& bulletShape() { return tree_; }

    /// Visits the triangles that may reach into `region`. Both are in world space.
    void forEachTriangle(const Shape& shape, const Bounds& region, const std::function<void(const Triangle&)>& visit);
    std::optional<Contact> raycast(const Shape& shape, const Ray& ray, float length);
    /// Only a convex mesh has an inside.
    bool contains(const Shape& shape, Vec3 point) const;

private:
    btTriangleIndexVertexArray triangles_;
    btBvhTriangleMeshShape tree_;
    /// A convex mesh's faces, as outward normal and offset.
    std::vector<Vec4> planes_;
};

}  // namespace engine::physics::detail
