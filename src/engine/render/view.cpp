/*
 * Derives six clip planes from a matrix and tests boxes against them.
 */
#include "engine/render/view.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        // Inside means -w <= x <= w, so w + x and w - x must both be at least 0.
        planes_[2 * i] = rows[3] + rows[i];
        planes_[2 * i + 1] = rows[3] - rows[i];
    }
}

bool Frustum::touches(const Bounds& box) const {
    if (box.isEmpty()) return false;
    const Vec4 centre(box.centre(), 1);
    const Vec3 half = box.size() * 0.5f;
    // Tests the corner furthest along each plane's normal.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

}  // namespace engine
