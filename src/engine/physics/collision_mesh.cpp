/*
 * Builds the triangle meshes that colliders share. The factories work out vertices and indices and
 * pass them to one private constructor, which checks them and measures the bounds; cylinder gets
 * there by way of hull, and lathe by way of surface. A MeshTree is added later, when tree is first
 * called.
 */
#include "engine/physics/collision_mesh.h"

#include <stdexcept>

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/mesh_tree.h"

namespace engine {

CollisionMesh::CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, bool convex)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), convex_(convex) {
    // The empty test must come first, because max needs at least one element. A hull that yields
    // no faces is refused here too.
    if (indices_.empty() || indices_.size() % 3 != 0 || std::ranges::max(indices_) >= vertices_.size()) {
        throw std::invalid_argument("a collision mesh needs whole triangles of its own vertices");
    }
    for (Vec3 vertex : vertices_) bounds_.include(vertex);
}

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const CollisionMesh> CollisionMesh::surface(std::vector<Vec3> vertices,
                                                            std::vector<std::uint32_t> indices) {
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<const CollisionMesh>(new CollisionMesh(std::move(vertices), std::move(indices), false));
}

std::shared_ptr<const CollisionMesh> CollisionMesh::hull(std::span<const Vec3> points) {
    btConvexHullComputer hull;
    hull.compute(reinterpret_cast<const float*>(points.data()), sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    // The computer rounds its vertices to a grid; the originals keep a level top level.
    std::vector<Vec3> vertices;
    for (int i = 0; i < hull.vertices.size(); ++i) vertices.push_back(points[hull.original_vertex_index[i]]);
    std::vector<std::uint32_t> indices;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        // Each face is cut into a fan of triangles from its first corner. A face 0, 1, 2, 3 starts
        // at the edge from 1 to 2 and gives 0 1 2 and 0 2 3; the edge that returns to 0 ends it.
        const int hub = first->getSourceVertex();
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            for (int corner : {hub, edge->getSourceVertex(), edge->getTargetVertex()}) indices.push_back(corner);
        }
    }
    return std::shared_ptr<const CollisionMesh>(new CollisionMesh(std::move(vertices), std::move(indices), true));
}

std::shared_ptr<const CollisionMesh> CollisionMesh::cylinder(float radius, float height, int sides) {
    std::vector<Vec3> points;
    for (int side = 0; side < sides; ++side) {
        const Vec3 rim = maths::yawDirection(360.0f * side / sides) * radius;
        for (float end : {-0.5f, 0.5f}) points.push_back(rim + axis::up * height * end);
    }
    return hull(points);
}

std::shared_ptr<const CollisionMesh> CollisionMesh::lathe(std::span<const Vec2> profile, int sides) {
    if (profile.size() < 2) throw std::invalid_argument("a lathe needs two points or more");
    sides = std::max(sides, 3);
    // A ring of `sides` vertices for each point, or one vertex for a point on the axis.
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> firsts;
    for (const Vec2& point : profile) {
        firsts.push_back(static_cast<std::uint32_t>(vertices.size()));
        const int count = point.x == 0 ? 1 : sides;
        for (int side = 0; side < count; ++side) {
            vertices.push_back(maths::yawDirection(360.0f * side / sides) * point.x + axis::up * point.y);
        }
    }
    const auto at = [&](std::size_t ring, int side) {
        // This test must match the one that counted the vertices, or indices would point into the
        // wrong ring. The remainder below brings the last column back to the first and closes the
        // seam.
        const bool onAxis = profile[ring].x == 0;
        return firsts[ring] + static_cast<std::uint32_t>(onAxis ? 0 : side % sides);
    };
    std::vector<std::uint32_t> indices;
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const std::uint32_t a = at(ring, side), b = at(ring, side + 1);
            const std::uint32_t c = at(ring + 1, side + 1), d = at(ring + 1, side);
            // Where a ring is a single point two corners coincide, and the triangle without area
            // is left out. The profile (0, 0), (1, 1) with 3 sides has 4 vertices and gives 3
            // triangles.
            if (a != b) indices.insert(indices.end(), {a, b, c});
            if (c != d) indices.insert(indices.end(), {a, c, d});
        }
    }
    return surface(std::move(vertices), std::move(indices));
}

physics::detail::MeshTree& CollisionMesh::tree() const {
    if (!tree_) tree_ = std::make_unique<physics::detail::MeshTree>(*this);
    return *tree_;
}

}  // namespace engine
