/*
 * Casts a ray against a single collider shape. A shape with a mesh hands the whole query to the
 * mesh's tree; otherwise the ray is turned into the shape's own frame and tested against a box, or
 * against a capsule that stands along y. The local tests return only a distance and a normal and
 * know no length limit, so `raycast` checks the range, adds the world point and turns the normal
 * back.
 */
#include "engine/physics/detail/mesh_tree.h"
#include "engine/physics/detail/shape.h"

namespace engine::physics::detail {
namespace {

/// A ray that starts no deeper than this, and leads further in, counts as starting on the surface.
constexpr float kSurface = 1e-4f;
constexpr float kMiss = std::numeric_limits<float>::infinity();

/// Where a line enters the ball around the origin. The direction need not have unit length.
float enterBall(Vec3 origin, Vec3 direction, float radius) {
    const float squared = maths::squaredLength(direction);
    if (squared < 1e-12f) return kMiss;
    // Distances here are multiples of `direction`, so the half chord is divided by its length too.
    // With origin (-5, 0, 0), direction (2, 0, 0) and radius 1, the closest is 2.5, the half chord
    // 0.5 and the result 2, which is x = -1.
    const float closest = -glm::dot(origin, direction) / squared;
    const float depth = radius * radius - maths::squaredLength(origin + direction * closest);
    return depth < 0 ? kMiss : closest - std::sqrt(depth / squared);
}

std::optional<Contact> hitRound(const Form& form, const Ray& ray) {
    const float half = form.halfLength();
    // Flattening makes the side an endless cylinder seen from above. The direction is not
    // normalised again, so the distance still holds for the full ray; a vertical ray misses here
    // and is left to the ends.
    float distance = enterBall(maths::flat(ray.origin), maths::flat(ray.direction), form.radius());
    if (distance == kMiss || std::abs(ray.at(distance).y) > half) {
        distance = std::min(enterBall(ray.origin - axis::up * half, ray.direction, form.radius()),
                            enterBall(ray.origin + axis::up * half, ray.direction, form.radius()));
    }
    if (distance == kMiss) return {};
    const Vec3 point = ray.at(distance);
    // Clamping finds the nearest point of the core segment, so one formula gives a unit normal on
    // the side and on both ends.
    return Contact{distance, {}, (point - axis::up * std::clamp(point.y, -half, half)) / form.radius()};
}

std::optional<Contact> hitBox(Vec3 half, const Ray& ray) {
    Contact entry{-kMiss};
    float exit = kMiss;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ray.direction[i]) < 1e-7f) {
            if (std::abs(ray.origin[i]) > half[i]) return {};
            continue;
        }
        const float side = std::copysign(1.0f, ray.direction[i]);
        const float near = (-side * half[i] - ray.origin[i]) / ray.direction[i];
        exit = std::min(exit, (side * half[i] - ray.origin[i]) / ray.direction[i]);
        // The ray is inside the box once it has entered the last of the three slabs, so the latest
        // entry gives the distance and the face.
        if (near > entry.distance) {
            entry = {near};
            entry.normal[i] = -side;
        }
    }
    if (entry.distance > exit) return {};
    return entry;
}

}  // namespace

std::optional<Contact> raycast(const Shape& shape, const Ray& ray, float length) {
    if (shape.form.mesh) return shape.form.mesh->tree().raycast(shape, ray, length);

    const Quat inverse = glm::conjugate(shape.rotation);
    const Ray local{inverse * (ray.origin - shape.centre), inverse * ray.direction};
    const auto hit =
        shape.form.kind == Form::Kind::Box ? hitBox(shape.form.measures, local) : hitRound(shape.form, local);
    // A start well inside has its entry far behind it and so hits nothing, while an entry at
    // -0.00005 passes and is raised to 0 below.
    if (!hit || hit->distance < -kSurface || hit->distance > length) return {};
    const float distance = std::max(hit->distance, 0.0f);
    return Contact{distance, ray.at(distance), shape.rotation * hit->normal};
}

}  // namespace engine::physics::detail
