/*
 * Holds a mesh's triangles in a Bullet tree, in the mesh's own unscaled space, and answers queries
 * about a placed and scaled shape of it. Each query is taken into mesh space and its result
 * brought back, so a single tree serves shapes of different place, rotation and scale. A convex
 * mesh also gets the planes of its faces, which tell whether a point is inside; without planes, no
 * point counts as inside.
 */
#include "engine/physics/detail/mesh_tree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/bullet.h"

namespace engine::physics::detail {
namespace {

// Bullet keeps these pointers and copies nothing, so the mesh must outlive the tree and its arrays
// must not be reallocated.
btTriangleIndexVertexArray* describe(btTriangleIndexVertexArray& array, const CollisionMesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices().size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices().data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices().data());
    part.m_vertexStride = sizeof(Vec3);
    array.addIndexedMesh(part);
    return &array;
}

// Undoes `compose` in reverse order, so no measure may be zero. With the centre at (10, 0, 0), no
// rotation and measures of 2, the point (14, 0, 0) becomes (2, 0, 0).
Vec3 toMesh(const Shape& shape, Vec3 point) {
    return glm::conjugate(shape.rotation) * (point - shape.centre) / shape.form.measures;
}

struct TriangleVisitor : btTriangleCallback {
    TriangleVisitor(const Mat4& matrix, const std::function<void(const Triangle&)>& visit)
        : matrix(matrix), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        Triangle triangle;
        for (int i = 0; i < 3; ++i) triangle[i] = matrix * Vec4(fromBullet(corners[i]), 1);
        visit(triangle);
    }

    Mat4 matrix;
    const std::function<void(const Triangle&)>& visit;
};

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = fromBullet(hitNormal);
        // The returned fraction becomes the new limit, and Bullet reports only hits nearer than
        // it, so the last normal stored belongs to the nearest triangle.
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

MeshTree::MeshTree(const CollisionMesh& mesh) : tree_(describe(triangles_, mesh), true) {
    if (!mesh.isConvex()) return;
    const auto corner = [&](std::size_t i) { return mesh.vertices()[mesh.indices()[i]]; };
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        const Vec3 normal = maths::normalised(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)));
        // A triangle without area has no normal; its plane would give 0 for every point, and
        // `contains` would then reject them all.
        if (normal != Vec3(0)) planes_.emplace_back(normal, -glm::dot(normal, corner(i)));
    }
}

void MeshTree::forEachTriangle(const Shape& shape, const Bounds& region,
                               const std::function<void(const Triangle&)>& visit) {
    const Mat4 matrix = maths::compose(shape.centre, shape.rotation, shape.form.measures);
    // The box around a turned region is larger than the region, so `visit` can also get triangles
    // that lie outside it.
    const Bounds local = region.transformed(glm::inverse(matrix));
    TriangleVisitor visitor(matrix, visit);
    tree_.processAllTriangles(&visitor, toBullet(local.min), toBullet(local.max));
}

std::optional<Contact> MeshTree::raycast(const Shape& shape, const Ray& ray, float length) {
    if (contains(shape, ray.origin)) return {};
    // Bullet works in fractions of the ray, so a very long one would lose the precision.
    const Bounds bounds = shape.bounds();
    // From 10 away from the centre of bounds with a diagonal of 4, the ray is cut to 14, still
    // beyond the farthest corner at 12 or less.
    length = std::min(length, glm::distance(ray.origin, bounds.centre()) + glm::length(bounds.size()));
    const btVector3 from = toBullet(toMesh(shape, ray.origin));
    const btVector3 to = toBullet(toMesh(shape, ray.at(length)));
    NearestTriangle nearest(from, to);
    tree_.performRaycast(&nearest, from, to);
    if (!nearest.normal) return {};
    // Fractions along the ray are the same in both spaces, so this one applies to the world
    // length: 0.25 of 14 is 3.5.
    const float distance = nearest.m_hitFraction * length;
    return Contact{distance, ray.at(distance),
                   glm::normalize(shape.rotation * (*nearest.normal / shape.form.measures))};
}

bool MeshTree::contains(const Shape& shape, Vec3 point) const {
    const Vec4 local(toMesh(shape, point), 1);
    // The comparison is strict, so a point exactly on a face is outside.
    return !planes_.empty() && std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, local) < 0; });
}

}  // namespace engine::physics::detail
