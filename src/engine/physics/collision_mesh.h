#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

namespace physics::detail {
class MeshTree;
}

/// The triangles of a MeshCollider. It never changes, so any number of colliders can share one.
class CollisionMesh {
public:
    /// A surface of any shape, with three indices a triangle. Both faces are solid and it has no inside; a body that
    /// is not kinematic collides as its hull. Throws when there is no triangle or an index is out of range.
    static std::shared_ptr<const CollisionMesh> surface(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    /// The smallest convex solid around these points. Throws when they span no area.
    static std::shared_ptr<const CollisionMesh> hull(std::span<const Vec3> points);
    /// An upright convex drum around the origin.
    static std::shared_ptr<const CollisionMesh> cylinder(float radius, float height, int sides = 24);
    /// The surface that a line of (radius, height) points sweeps about y: a dish, a funnel, a ring wall. A point at
    /// radius 0 closes it there. Throws with fewer than two points.
    static std::shared_ptr<const CollisionMesh> lathe(std::span<const Vec2> profile, int sides = 24);

    ~CollisionMesh();

    bool isConvex() const { return convex_; }
    std::span<const Vec3> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    /// For the physics module. Built at first use.
    physics::detail::MeshTree& tree() const;

private:
    CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, bool convex);

    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool convex_;
    Bounds bounds_;
    mutable std::unique_ptr<physics::detail::MeshTree> tree_;
};

}  // namespace engine
