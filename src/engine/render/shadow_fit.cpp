#include "engine/render/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

/// How far towards the sun something may be and still shade the view.
constexpr float kCasterReach = 80;
constexpr float kSizeStepsPerDoubling = 3;
/// Empty texels around the casters: what lies off the map reads its edge, and must find sunlight there.
constexpr float kBorderTexels = 4;
constexpr float kSmallestSide = 0.1f;
/// At 1 the map would follow the camera's perspective across the view, but leave far texels very long.
constexpr float kWarpPower = 0.6f;
constexpr float kMostWarp = 5;

Mat4 projectionOf(const Bounds& box) {
    return glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z);
}

Vec3 cornerOf(const Bounds& box, int index) {
    return glm::mix(box.min, box.max, glm::bvec3(index & 1, index & 2, index & 4));
}

Vec3 project(const Mat4& matrix, Vec3 point) {
    const Vec4 projected = matrix * Vec4(point, 1);
    return Vec3(projected) / projected.w;
}

}  // namespace

ShadowFit::ShadowFit(const View& view, const Sun& sun)
    : view_(view), casts_(sun.shadowStrength > 0 && sun.shadowDistance > view.nearClip) {
    // Up the picture is away from the camera too, and is all that is left of it when looking straight down.
    const Vec3 away = maths::flat(view.rotation * (axis::forward + axis::up));
    toSunSpace_ = glm::mat4_cast(glm::conjugate(maths::lookRotation(sun.direction, away)));

    const Vec2 half = Vec2(view.pixels.x / view.pixels.y, 1) * view.halfHeight;
    const Bounds slice{{-half, view.nearClip}, {half, std::min(sun.shadowDistance, view.farClip)}};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = cornerOf(slice, i);
        corners_[i] = view.position + view.rotation * Vec3(Vec2(corner) * (view.orthographic ? 1 : corner.z), corner.z);
    }
}

std::optional<Frustum> ShadowFit::sunlit() const {
    if (!casts_) return {};
    Bounds box = seenAbove(std::numeric_limits<float>::lowest()).box;
    box.min.z -= kCasterReach;
    return Frustum(projectionOf(box) * toSunSpace_);
}

std::optional<ShadowFit::Map> ShadowFit::fit(const DrawList& list, int side) const {
    // Whole units, so that a bobbing thing does not shake the map.
    const Region seen = seenAbove(std::floor(list.floor()));
    if (seen.box.isEmpty()) return {};

    Bounds reach = seen.box;
    reach.min.z -= kCasterReach;
    const Vec3 origin(project(toSunSpace_, view_.position).x, reach.min.y, reach.centre().z);
    Mat4 warp(1);
    warp[1].w = (std::min(std::pow(seen.depthRatio, kWarpPower), kMostWarp) - 1) / std::max(reach.size().y, 1.0f);
    warp *= maths::compose(-origin, Quat(), Vec3(1));

    Bounds receivers;
    for (Vec3 corner : seen.corners) receivers.include(project(warp, corner));
    Bounds casters;
    for (const DrawList::Item& item : list.shadowCasters()) {
        const Bounds box = item.bounds.transformed(toSunSpace_);
        for (int i = 0; i < 4; ++i) casters.include(project(warp, glm::clamp(cornerOf(box, i), reach.min, reach.max)));
    }
    const Rect area = Rect{receivers.min, receivers.max}.intersection({casters.min, casters.max});
    if (area.isEmpty()) return {};

    const Vec2 needed = glm::max(area.size(), kSmallestSide) * (side / (side - 2 * kBorderTexels));
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling);
    const Vec2 texel = size / static_cast<float>(side);
    const Vec2 centre = glm::round(area.centre() / texel) * texel;
    const Vec3 half(size / 2.0f, reach.size().z / 2 + 1);
    return Map{projectionOf({Vec3(centre, 0) - half, Vec3(centre, 0) + half}) * warp * toSunSpace_, texel};
}

ShadowFit::Region ShadowFit::seenAbove(float floor) const {
    Region region;
    float floorBegins = std::numeric_limits<float>::max();
    float floorEnds = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = corners_[i];
        if (corner.y < floor) continue;
        region.corners.push_back(project(toSunSpace_, corner));
        for (int edge : {1, 2, 4}) {
            const Vec3 other = corners_[i ^ edge];
            if (other.y >= floor) continue;
            const Vec3 onFloor = glm::mix(corner, other, (corner.y - floor) / (corner.y - other.y));
            region.corners.push_back(project(toSunSpace_, onFloor));
            const float depth = glm::dot(onFloor - view_.position, view_.forward());
            floorBegins = std::min(floorBegins, depth);
            floorEnds = std::max(floorEnds, depth);
        }
    }
    for (Vec3 corner : region.corners) region.box.include(corner);
    if (!view_.orthographic) region.depthRatio = std::max(floorEnds / floorBegins, 1.0f);
    return region;
}

}  // namespace engine
