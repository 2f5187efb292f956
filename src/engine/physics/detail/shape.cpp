/*
 * Builds the measures of boxes, capsules and scaled meshes, and derives bounds, triangles and
 * simpler capsules from them once they are placed in the world. The factories clamp the sizes, so
 * that the code behind them can count on a form with some thickness. A unit cube and a unit ball
 * serve as meshes for the forms that have none.
 */
#include "engine/physics/detail/shape.h"

namespace engine::physics::detail {
namespace {

/// Nothing is thinner, so that no scale leaves a form without a size.
constexpr float kThinnest = 1e-4f;

std::vector<Vec3> cubeCorners() {
    std::vector<Vec3> corners;
    // The bits of i pick the signs of x, y and z: 5 gives (1, -1, 1).
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

/// None is on the equator, so that the halves can be drawn apart into a capsule.
std::vector<Vec3> ballCorners() {
    std::vector<Vec3> corners{axis::up, axis::down};
    for (float pitch : {-45.0f, -5.0f, 5.0f, 45.0f}) {
        for (float yaw = 0; yaw < 360; yaw += 30) corners.push_back(maths::euler(pitch, yaw, 0) * axis::forward);
    }
    return corners;
}

}  // namespace

Form Form::capsule(float radius, float height) {
    radius = std::max(std::abs(radius), kThinnest);
    // The height includes the caps: radius 0.5 and height 2 leave a half length of 0.5. A height
    // below twice the radius gives a sphere.
    return {Kind::Round, {radius, std::max(std::abs(height) / 2 - radius, 0.0f), 0}};
}

Form Form::box(Vec3 size) {
    return {Kind::Box, glm::max(glm::abs(size) / 2.0f, kThinnest)};
}

Form Form::scaled(const CollisionMesh& mesh, Vec3 scale) {
    // The sign survives the clamp, so a mirrored mesh stays mirrored.
    for (int i = 0; i < 3; ++i) scale[i] = std::copysign(std::max(std::abs(scale[i]), kThinnest), scale[i]);
    return {Kind::Mesh, scale, {}, &mesh};
}

Vec3 Form::halfSize() const {
    if (kind == Kind::Round) return {radius(), radius() + halfLength(), radius()};
    return kind == Kind::Box ? measures : glm::abs(measures) * mesh->bounds().size() / 2.0f;
}

bool Form::resembles(const Form& other) const {
    constexpr float kRounding = 1e-4f;
    // The tolerance grows with the size: measures of length 10 may differ by 0.001.
    return glm::distance(measures, other.measures) <= kRounding * glm::length(measures);
}

Bounds Shape::bounds() const {
    if (form.kind == Form::Kind::Round) return capsule().bounds();
    // A box's measures are half its size, so they scale a cube that runs from -1 to 1.
    const Bounds unit = form.mesh ? form.mesh->bounds() : Bounds{Vec3(-1), Vec3(1)};
    return unit.transformed(maths::compose(centre, rotation, form.measures));
}

std::vector<Vec3> Shape::triangles() const {
    static const auto cube = CollisionMesh::hull(cubeCorners());
    static const auto ball = CollisionMesh::hull(ballCorners());
    const bool round = form.kind == Form::Kind::Round;
    const CollisionMesh& mesh = form.mesh ? *form.mesh : round ? *ball : *cube;

    std::vector<Vec3> corners;
    corners.reserve(mesh.indices().size());
    for (std::uint32_t index : mesh.indices()) {
        const Vec3 unit = mesh.vertices()[index];
        // Corners above the equator move up by the half length and those below move down. With
        // radius 0.5 and half length 1, the top one lands at 0.5 + 1 = 1.5.
        const Vec3 cap = axis::up * std::copysign(form.halfLength(), unit.y);
        corners.push_back(centre + rotation * (round ? unit * form.radius() + cap : unit * form.measures));
    }
    return corners;
}

Capsule Shape::capsule() const {
    const Vec3 half = rotation * Vec3(0, form.halfLength(), 0);
    return {centre - half, centre + half, form.radius()};
}

Capsule Shape::core() const {
    const Vec3 half = form.halfSize();
    // A mesh need not be centred on its origin, so the middle of its bounds is used.
    const Vec3 middle = form.mesh ? bounds().centre() : centre;
    return {middle, middle, std::min({half.x, half.y, half.z})};
}

Bounds sweptBounds(const Capsule& capsule, Vec3 motion) {
    Bounds bounds = capsule.bounds();
    bounds.include(capsule.moved(motion).bounds());
    return bounds;
}

}  // namespace engine::physics::detail
