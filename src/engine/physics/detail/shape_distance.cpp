/*
 * Measures how far capsules are from shapes, and builds overlap tests and sweeps on that. Each
 * convex target supplies a function for its closest point to any point; nearestOnAxis() uses it to
 * find the best point on the capsule's segment, and the radius comes off afterwards. If the
 * segment itself touches the target, each kind of target has its own fallback for a direction.
 * Meshes are handled triangle by triangle through their tree, and pairs without a round shape go
 * to Bullet's solver.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/mesh_tree.h"
#include "engine/physics/detail/shape.h"

namespace engine::physics::detail {
namespace {

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const float squared = maths::squaredLength(b - a);
    // A sphere's segment has no length, and dividing by it would give no number.
    return squared == 0 ? a : a + (b - a) * maths::clamp01(glm::dot(point - a, b - a) / squared);
}

Vec3 closestOnTriangle(const Triangle& corners, Vec3 normal, Vec3 point) {
    // The point dropped onto the plane is the answer if it lies on the inner side of all three
    // edges. Otherwise the nearest point on the edges that it lies outside of replaces it.
    Vec3 closest = point - normal * glm::dot(point - corners[0], normal);
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % 3];
        if (glm::dot(glm::cross(to - from, point - from), normal) > 0) continue;
        const Vec3 onEdge = closestOnSegment(from, to, point);
        if (const float squared = maths::squaredLength(point - onEdge); squared < least) {
            least = squared;
            closest = onEdge;
        }
    }
    return closest;
}

/// The point of a capsule's segment that is nearest to a convex set, given the set's closest point to any point. The
/// distance has one valley along the segment, so its slope says which way to go.
template <class Closest>
Vec3 nearestOnAxis(const Capsule& capsule, Closest closest) {
    constexpr int kHalvings = 14;
    constexpr float kLevel = 1e-6f;
    const Vec3 along = capsule.b - capsule.a;
    // The sign of the slope is what counts: below zero the distance still falls towards b. For a
    // segment from (-1, 1, 0) to (3, 1, 0) and a set that is just the origin, it is -4 at a and 12
    // at b. The first middle, (1, 1, 0), gives 4 and becomes `high`; the next, (0, 1, 0), gives 0
    // and ends the search.
    const auto slope = [&](Vec3 point) { return glm::dot(point - closest(point), along); };
    Vec3 low = capsule.a;
    Vec3 high = capsule.b;
    // A sphere leaves here, as its slope is zero.
    if (slope(low) >= -kLevel) return low;
    if (slope(high) <= kLevel) return high;
    for (int i = 0; i < kHalvings; ++i) {
        const Vec3 middle = (low + high) * 0.5f;
        const float here = slope(middle);
        if (std::abs(here) <= kLevel) break;
        (here < 0 ? low : high) = middle;
    }
    return (low + high) * 0.5f;
}

/// None when the segment itself touches the set, which leaves no direction to part in.
template <class Closest>
std::optional<Contact> separationFrom(const Capsule& capsule, Closest closest) {
    const Vec3 onAxis = nearestOnAxis(capsule, closest);
    const Vec3 point = closest(onAxis);
    const float distance = glm::distance(onAxis, point);
    if (distance < 1e-4f) return {};
    return Contact{distance - capsule.radius, point, (onAxis - point) / distance};
}

Contact separationFromCapsule(const Capsule& capsule, const Capsule& other) {
    const auto closest = [&](Vec3 point) { return closestOnSegment(other.a, other.b, point); };
    // If the axes touch, the contact points right, and the depth is both radii together: 0.5 and
    // 0.3 give -0.8.
    const Contact axes =
        separationFrom(capsule, closest).value_or(Contact{-capsule.radius, closest(capsule.a), axis::right});
    return {axes.distance - other.radius, axes.point + axes.normal * other.radius, axes.normal};
}

/// In the box's own space.
Contact separationFromBox(const Capsule& capsule, Vec3 half) {
    const auto closest = [half](Vec3 point) { return glm::clamp(point, -half, half); };
    if (const auto apart = separationFrom(capsule, closest)) return *apart;

    // The segment touches the box, so the way out is through the face that needs the least travel,
    // which is the greatest of the negative distances. For a half size of 1 and a sphere of radius
    // 0.5 at (0.8, 0, 0), the +x face gives 0.8 - 1 - 0.5 = -0.7 and the -x face -2.3, so it
    // leaves along +x.
    Contact shallowest{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < 3; ++i) {
        for (float side : {1.0f, -1.0f}) {
            const Vec3 deepest = capsule.a[i] * side < capsule.b[i] * side ? capsule.a : capsule.b;
            const float distance = deepest[i] * side - half[i] - capsule.radius;
            if (distance <= shallowest.distance) continue;
            shallowest = {distance, closest(deepest)};
            shallowest.point[i] = half[i] * side;
            shallowest.normal[i] = side;
        }
    }
    return shallowest;
}

Contact separation(const Capsule& capsule, const Triangle& triangle) {
    Vec3 normal = maths::normalised(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    const auto closest = [&](Vec3 point) { return closestOnTriangle(triangle, normal, point); };
    if (const auto apart = separationFrom(capsule, closest)) return *apart;

    const Vec3 point = closest(nearestOnAxis(capsule, closest));
    // The normal turns to the side that the capsule's middle is on, and the end furthest behind
    // the plane sets the depth. Ends at 0.3 and -0.1 with radius 0.2 give -0.3.
    if (glm::dot((capsule.a + capsule.b) * 0.5f - point, normal) < 0) normal = -normal;
    const float deepest = std::min(glm::dot(capsule.a - point, normal), glm::dot(capsule.b - point, normal));
    return {deepest - capsule.radius, point, normal};
}

/// Newton's method on the distance, which is convex along the way: no step overshoots.
template <class Convex>
std::optional<Contact> advance(const Capsule& capsule, Vec3 direction, float length, const Convex& convex, float gap) {
    constexpr int kMostSteps = 24;
    constexpr float kArrived = 1e-4f;
    constexpr float kParallel = 1e-4f;
    float travelled = 0;
    for (int step = 0;; ++step) {
        const Contact contact = separation(capsule.moved(direction * travelled), convex);
        const float closing = -glm::dot(contact.normal, direction);
        // Moving along the surface or away from it never hits, even from inside the gap.
        if (closing < kParallel) return {};
        const float room = contact.distance - gap;
        if (room < kArrived || step == kMostSteps) return Contact{travelled, contact.point, contact.normal};
        // At 2 from a face and closing at half the speed of travel, the step is 2 / 0.5 = 4.
        travelled += room / closing;
        if (travelled > length) return {};
    }
}

/// Gives a box or a mesh to `test` as Bullet's convex shapes, and tells whether it passed for any.
bool anyPiece(const Shape& shape, const Bounds& region,
              const std::function<bool(const btConvexShape&, const btTransform&)>& test) {
    const btTransform place = toBullet(shape.centre, shape.rotation);
    const CollisionMesh* mesh = shape.form.mesh;
    if (!mesh) {
        btBoxShape box(toBullet(shape.form.measures));
        // Without a margin, the inner box that Bullet works on has the full size.
        box.setMargin(0);
        return test(box, place);
    }
    if (mesh->isConvex()) {
        btConvexHullShape hull;
        for (Vec3 vertex : mesh->vertices()) hull.addPoint(toBullet(vertex * shape.form.measures), false);
        return test(hull, place);
    }
    bool passed = false;
    mesh->tree().forEachTriangle(shape, region, [&](const Triangle& corners) {
        const btTriangleShape triangle(toBullet(corners[0]), toBullet(corners[1]), toBullet(corners[2]));
        // The visit cannot be stopped, but once one triangle passes the others skip the test.
        passed = passed || test(triangle, btTransform::getIdentity());
    });
    return passed;
}

}  // namespace

Contact separation(const Capsule& capsule, const Shape& shape) {
    if (shape.form.kind == Form::Kind::Round) return separationFromCapsule(capsule, shape.capsule());
    // Turning and shifting keep lengths, so the distance found in the box's space holds in the
    // world. The normal is turned but not shifted.
    const Quat inverse = glm::conjugate(shape.rotation);
    const Capsule local{inverse * (capsule.a - shape.centre), inverse * (capsule.b - shape.centre), capsule.radius};
    const Contact contact = separationFromBox(local, shape.form.measures);
    return {contact.distance, shape.centre + shape.rotation * contact.point, shape.rotation * contact.normal};
}

std::optional<Contact> nearest(const Capsule& capsule, const Shape& shape, float within) {
    std::optional<Contact> best;
    const auto offer = [&](const Contact& contact) {
        if (contact.distance <= (best ? best->distance : within)) best = contact;
    };
    if (const CollisionMesh* mesh = shape.form.mesh) {
        mesh->tree().forEachTriangle(shape, grown(capsule.bounds(), within),
                                     [&](const Triangle& triangle) { offer(separation(capsule, triangle)); });
    } else {
        offer(separation(capsule, shape));
    }
    return best;
}

bool overlaps(const Capsule& capsule, const Shape& shape, float tolerance) {
    // A capsule wholly inside a convex mesh may be near none of its faces. Testing one end is
    // enough: if that is outside and another part inside, the segment crosses a face.
    if (shape.form.mesh && shape.form.mesh->tree().contains(shape, capsule.a)) return true;
    return nearest(capsule, shape, tolerance).has_value();
}

bool overlaps(const Shape& a, const Shape& b, float tolerance) {
    if (a.form.kind == Form::Kind::Round) return overlaps(a.capsule(), b, tolerance);
    if (b.form.kind == Form::Kind::Round) return overlaps(b.capsule(), a, tolerance);
    return anyPiece(a, b.bounds(), [&](const btConvexShape& first, const btTransform& firstPlace) {
        return anyPiece(b, a.bounds(), [&](const btConvexShape& second, const btTransform& secondPlace) {
            btGjkEpaSolver2::sResults gap;
            const bool apart = btGjkEpaSolver2::Distance(&first, firstPlace, &second, secondPlace, {1, 0, 0}, gap);
            // Distance() returns false both when the shapes overlap and when it fails to settle;
            // the status tells the two apart.
            return apart ? gap.distance <= tolerance : gap.status == btGjkEpaSolver2::sResults::Penetrating;
        });
    });
}

std::optional<Contact> sweep(const Capsule& capsule, Vec3 direction, float length, const Shape& shape, float gap) {
    if (!shape.form.mesh) return advance(capsule, direction, length, shape, gap);
    std::optional<Contact> first;
    const Bounds region = grown(sweptBounds(capsule, direction * length), gap);
    shape.form.mesh->tree().forEachTriangle(shape, region, [&](const Triangle& triangle) {
        // The best hit so far shortens the search, so triangles further along are given up early.
        const auto hit = advance(capsule, direction, first ? first->distance : length, triangle, gap);
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    });
    return first;
}

}  // namespace engine::physics::detail
