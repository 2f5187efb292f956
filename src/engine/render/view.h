#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine {

/// The space that a camera or the sun can see.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// May be true for a box that lies just outside a corner.
    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// A camera as it stands for one picture.
struct View {
    Vec3 position;
    Quat rotation;
    /// From the world to GL's clip space.
    Mat4 viewProjection;
    Frustum frustum;
    /// The size of the picture in real pixels.
    Vec2 pixels;
    bool orthographic = false;
    /// Half the height that it shows; for a perspective view, at distance 1.
    float halfHeight = 1;
    float nearClip = 0;
    float farClip = 0;

    Vec3 forward() const { return rotation * axis::forward; }
    /// Its position or, if it is orthographic, the direction towards it, with w = 0.
    Vec4 eye() const { return orthographic ? Vec4(-forward(), 0) : Vec4(position, 1); }
    /// How many pixels one unit covers at this distance.
    float pixelsPerUnit(float distance) const {
        return pixels.y / (2 * halfHeight * (orthographic ? 1 : std::max(distance, nearClip)));
    }
};

}  // namespace engine
