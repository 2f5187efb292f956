#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace engine {

/// Aims the sun's shadow map at what a camera sees, so that no texel is spent on anything else.
class ShadowFit {
public:
    struct Map {
        Mat4 viewProjection;
        /// The longer side of a texel, in world units.
        float texel;
    };

    ShadowFit(const View& view, const Sun& sun);

    /// The space from which a shadow could reach the view; none if the sun casts none.
    std::optional<Frustum> sunlit() const;
    /// The map of `side` texels that holds the shadows of the list's casters on its other items; none if there are
    /// none. It moves by whole texels and grows by steps, which keeps edges from crawling as the camera moves.
    std::optional<Map> fit(const DrawList& list, int side) const;

private:
    /// The part of the view that has shadows and is not below `floor`, in the sun's space.
    Bounds seenAbove(float floor) const;
    Mat4 projectionOf(const Bounds& box) const;

    bool casts_;
    Mat4 toSunSpace_;
    /// Bits 0, 1 and 2 of the index choose right, top and far.
    std::array<Vec3, 8> corners_;
};

}  // namespace engine
