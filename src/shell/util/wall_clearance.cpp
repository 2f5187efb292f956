#include "shell/util/wall_clearance.h"

#include "shell/util/clear_sight.h"

namespace funfair {
namespace {

/// Halvings of the boom in search of the furthest place that sees the target: a hundredth of a 10-unit boom.
constexpr int kSearchSteps = 10;
/// Props that fade, one behind another on the boom, that are looked past for a wall.
constexpr int kPropsPassed = 4;
/// Into a prop met, so that the next cast starts inside it and passes it.
constexpr float kPastProp = 0.05f;

}  // namespace

std::optional<RayHit> WallClearance::firstWall(const Ray& ray, float length) const {
    for (const RayHit& hit : physics::raycastAll(ray, length, walls)) {
        if (!hit.object().getInParents<SeeThrough>()) return hit;
    }
    return std::nullopt;
}

bool WallClearance::isNearAWall(Vec3 point) const {
    return std::ranges::any_of(physics::overlapSphere(point, wallGap, gapWalls),
                               [](const Ref<Collider>& wall) { return !wall->object().getInParents<SeeThrough>(); });
}

bool WallClearance::seesTarget(Vec3 eye, Vec3 targetAt) const {
    for (const Vec3& offset : sightPoints) {
        const Vec3 end = targetAt + offset;
        const Vec3 way = eye - end;
        const float length = glm::length(way);
        if (length < 1e-4f) continue;
        if (firstWall({end, way / length}, length)) return false;
    }
    return true;
}

float WallClearance::boomReach(Vec3 pivot, Vec3 way, float length) const {
    // The camera's ball stops short of the first wall on the boom. A cast from inside a prop that fades passes that
    // prop, so each goes on from the last one met.
    float far = length;
    float from = 0;
    for (int pass = 0; pass < kPropsPassed && from < length; ++pass) {
        const auto hit = physics::sphereCast({pivot + way * from, way}, radius, length - from, walls);
        if (!hit) break;
        if (!hit->object().getInParents<SeeThrough>()) {
            far = from + hit->distance;
            break;
        }
        from += hit->distance + kPastProp;
    }
    return std::max(far, shortest);
}

float WallClearance::gapReach(Vec3 pivot, Vec3 way, float length) const {
    float far = std::max(length, shortest);
    if (wallGap <= radius || !isNearAWall(pivot + way * far)) return far;
    // Nearer, the furthest place that keeps the gap round it, as the walls beside the boom close in only further out.
    float near = shortest;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (near + far) / 2;
        (isNearAWall(pivot + way * middle) ? far : near) = middle;
    }
    return near;
}

float WallClearance::reach(Vec3 pivot, Vec3 way, float length, Vec3 targetAt) const {
    float far = boomReach(pivot, way, length);
    if (seesTarget(pivot + way * far, targetAt)) return far;
    // Somewhere nearer the target shows: the furthest such place, as a wall hides it only beyond.
    float near = shortest;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (near + far) / 2;
        (seesTarget(pivot + way * middle, targetAt) ? near : far) = middle;
    }
    return near;
}

}  // namespace funfair
