#pragma once

#include "prelude/prelude.h"

namespace funfair::kit {

/// An ellipsoid or an egg, described apart from any shape so that other shapes can be laid on it. Its points are named
/// by the direction in which they would lie on a ball.
struct Ovoid {
    Vec3 centre{0};
    Vec3 radii{1};
    /// How much narrower the top is, and wider the bottom: 0.15 is an egg.
    float taper = 0;

    /// Degrees round from +z towards +x, and up from the equator.
    static Vec3 direction(float around, float up) { return maths::euler(-up, around, 0) * axis::forward; }

    Vec3 pointAt(Vec3 direction) const {
        const float width = 1 - taper * direction.y;
        return centre + radii * direction * Vec3(width, 1, width);
    }
    Vec3 normalAt(Vec3 direction) const {
        const float y = direction.y;
        return glm::normalize(Vec3(direction.x, y * (1 - taper * y) + taper * (1 - y * y), direction.z) / radii);
    }
    /// A point this far above the surface.
    Vec3 point(float around, float up, float above = 0) const { return grown(above).pointAt(direction(around, up)); }
    Ovoid grown(float by) const { return {centre, radii + by, taper}; }
};

}  // namespace funfair::kit
