#pragma once

#include <optional>

#include "engine/physics/collision_mesh.h"

// Exact geometry for queries. Bullet's general routines iterate to a tolerance, which shows as wobbling normals on a
// large floor and costs ten times as much for the boxes and capsules that nearly everything is made of.

namespace engine::physics::detail {

/// The measures of a collider, in world units.
struct Form {
    /// A round form is a capsule along y; a sphere is one with no length.
    enum class Kind { Round, Box, Mesh };

    Kind kind = Kind::Round;
    /// Round: the radius, and half the distance between the centres of the caps. Box: half its size. Mesh: its scale.
    Vec3 measures{0};
    /// From the form's axes to its object's.
    Quat turn;
    const CollisionMesh* mesh = nullptr;
    /// It ignores its object's rotation.
    bool upright = false;

    static Form capsule(float radius, float height);
    static Form box(Vec3 size);
    static Form scaled(const CollisionMesh& mesh, Vec3 scale);

    float radius() const { return measures.x; }
    float halfLength() const { return measures.y; }
    bool isSphere() const { return kind == Kind::Round && halfLength() == 0; }
    /// Half the size of the box around it.
    Vec3 halfSize() const;
    /// Equal but for the rounding that turning an object leaves in its scale.
    bool resembles(const Form& other) const;
    bool operator==(const Form&) const = default;
};

/// Everything within `radius` of a segment.
struct Capsule {
    Vec3 a;
    Vec3 b;
    float radius = 0;

    Capsule moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }
    Bounds bounds() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }
};

/// A form at its place in the world.
struct Shape {
    Form form;
    Vec3 centre;
    Quat rotation;

    Bounds bounds() const;
    std::vector<Vec3> triangles() const;
    /// For a round form.
    Capsule capsule() const;
    /// A ball that fits inside.
    Capsule core() const;
    bool operator==(const Shape&) const = default;
};

/// Where two things are nearest, or where one meets the other.
struct Contact {
    /// Between them, negative when they overlap; for a ray or a sweep, how far it went.
    float distance = 0;
    /// On the surface of the shape that was asked about, and out of it.
    Vec3 point;
    Vec3 normal;
};

inline Bounds grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

/// The box around all the places that a capsule passes.
Bounds sweptBounds(const Capsule& capsule, Vec3 motion);

/// For a round shape or a box.
Contact separation(const Capsule& capsule, const Shape& shape);
/// For any shape; none when they are further apart than `within`.
std::optional<Contact> nearest(const Capsule& capsule, const Shape& shape, float within);
bool overlaps(const Shape& a, const Shape& b, float tolerance = 0);
bool overlaps(const Capsule& capsule, const Shape& shape, float tolerance = 0);

/// These take a direction of unit length. A ray that starts inside hits nothing.
std::optional<Contact> raycast(const Shape& shape, const Ray& ray, float length);
/// Moves a capsule until it is `gap` from the shape. One that is nearer already is free to move away.
std::optional<Contact> sweep(const Capsule& capsule, Vec3 direction, float length, const Shape& shape, float gap = 0);

}  // namespace engine::physics::detail
