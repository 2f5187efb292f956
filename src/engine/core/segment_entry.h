#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/geometry.h"

namespace engine {

/// Where the segment from `from` to `to` first meets `box`, as a share of its length: 0 at `from` (or within the box
/// there), 1 at `to`; nothing if it passes the box by. Found by cutting it with the slabs of the box's three axes.
inline std::optional<float> whereSegmentEnters(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float way = to[axis] - from[axis];
        if (std::abs(way) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / way;
        float far = (box.max[axis] - from[axis]) / way;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace engine
