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

}  // namespace

ShadowFit::ShadowFit(const View& view, const Sun& sun)
    : casts_(sun.shadowStrength > 0 && sun.shadowDistance > view.nearClip),
      toSunSpace_(glm::mat4_cast(glm::conjugate(maths::lookRotation(sun.direction)))) {
    const Vec2 half = Vec2(view.pixels.x / view.pixels.y, 1) * view.halfHeight;
    for (int i = 0; i < 8; ++i) {
        const float distance = i & 4 ? std::min(sun.shadowDistance, view.farClip) : view.nearClip;
        const Vec2 side = Vec2(i & 1 ? 1 : -1, i & 2 ? 1 : -1) * half * (view.orthographic ? 1 : distance);
        corners_[i] = view.position + view.rotation * Vec3(side, distance);
    }
}

std::optional<Frustum> ShadowFit::sunlit() const {
    if (!casts_) return {};
    Bounds box = seenAbove(std::numeric_limits<float>::lowest());
    box.min.z -= kCasterReach;
    return Frustum(projectionOf(box));
}

std::optional<ShadowFit::Map> ShadowFit::fit(const DrawList& list, int side) const {
    Bounds casters;
    for (const DrawList::Item& item : list.shadowCasters()) casters.include(item.bounds.transformed(toSunSpace_));
    float floor = std::numeric_limits<float>::max();
    for (const auto items : {list.solid(), list.seeThrough()}) {
        for (const DrawList::Item& item : items) floor = std::min(floor, item.bounds.min.y);
    }
    const Bounds seen = seenAbove(floor);
    const Rect area = Rect{seen.min, seen.max}.intersection({casters.min, casters.max});
    if (area.isEmpty()) return {};

    const Vec2 needed = glm::max(area.size(), kSmallestSide) * (side / (side - 2 * kBorderTexels));
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling);
    const Vec2 texel = size / static_cast<float>(side);
    const Vec2 centre = glm::round(area.centre() / texel) * texel;
    const float nearest = std::max(std::min(casters.min.z, seen.min.z), seen.min.z - kCasterReach);
    const Bounds box{{centre - size / 2.0f, nearest - 1}, {centre + size / 2.0f, seen.max.z + 1}};
    return Map{projectionOf(box), std::max(texel.x, texel.y)};
}

Bounds ShadowFit::seenAbove(float floor) const {
    Bounds box;
    const auto include = [&](Vec3 point) { box.include(Vec3(toSunSpace_ * Vec4(point, 1))); };
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = corners_[i];
        if (corner.y < floor) continue;
        include(corner);
        for (int edge : {1, 2, 4}) {
            const Vec3 other = corners_[i ^ edge];
            if (other.y < floor) include(glm::mix(corner, other, (corner.y - floor) / (corner.y - other.y)));
        }
    }
    return box;
}

Mat4 ShadowFit::projectionOf(const Bounds& box) const {
    return glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) * toSunSpace_;
}

}  // namespace engine
