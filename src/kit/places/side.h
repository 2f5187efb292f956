#pragma once

#include <array>

#include "prelude/prelude.h"

namespace funfair::kit {

/// One side of a backdrop's play area, seen from inside.
struct Side {
    float yaw;
    float length;
    float distance;

    /// Far, right, left and near.
    static std::array<Side, 4> around(Vec2 size) {
        return {
            {{0, size.x, size.y / 2}, {90, size.y, size.x / 2}, {270, size.y, size.x / 2}, {180, size.x, size.y / 2}}};
    }

    Vec3 point(float along, float out, float height = 0) const {
        return maths::euler(0, yaw, 0) * Vec3(along, height, distance + out);
    }
};

}  // namespace funfair::kit
