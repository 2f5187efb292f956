#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace engine {

/// Aims the sun's shadow map at what a camera sees, so that no texel is spent on anything else. The map has a
/// perspective of its own that shrinks the far ground, as the camera does, so one map is sharp enough close by.
class ShadowFit {
public:
    struct Map {
        Mat4 viewProjection;
        /// The size of the nearest texels in world units. Further off it is multiplied by (w, w * w).
        Vec2 texel;
    };

    ShadowFit(const View& view, const Sun& sun);

    /// The space from which a shadow could reach the view; none if the sun casts none.
    std::optional<Frustum> sunlit() const;
    /// The map of `side` texels that holds the shadows of the list's casters on its other items; none if there are
    /// none. It moves by whole texels and grows by steps, which keeps edges still while the casters move.
    std::optional<Map> fit(const DrawList& list, int side) const;

private:
    /// The part of the view that has shadows and is not below some floor.
    struct Region {
        /// In the sun's space, like the box.
        std::vector<Vec3> corners;
        Bounds box;
        /// How many times further from the camera the floor ends than it begins.
        float depthRatio = 1;
    };

    Region seenAbove(float floor) const;

    View view_;
    bool casts_;
    /// The sun looks along +z, and +y leads away from the camera.
    Mat4 toSunSpace_;
    /// Bits 0, 1 and 2 of the index choose right, top and far.
    std::array<Vec3, 8> corners_;
};

}  // namespace engine
