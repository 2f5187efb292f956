#pragma once

#include "kit/places/prop.h"

namespace funfair::kit {

enum class WallStyle {
    /// Striped paper between a skirting board and a cap.
    Papered,
    /// Courses of soft blocks.
    Bricks,
    Hedge,
};

struct WallOptions {
    /// The middle of its foot.
    Vec3 at{0};
    Vec3 size{4, 1.6f, 0.6f};
    WallStyle style = WallStyle::Papered;
    /// Without one, each style has its own.
    std::optional<Colour> colour;
    bool solid = true;
    std::optional<Layer> layer;
    /// A light cap with a dark rim, darker faces and a dark line along the foot: a low wall seen from above then reads
    /// as a wall, never as floor. A hedge's cap is a crown of darker leafy mounds over a dark rim.
    bool isCapped = false;
    /// With a cap: the cap, its rim and the foot line are shown by a child of this object of their own, in the wall's
    /// place and on this object's layer (so that still scenery draws them merged), rather than in the wall's mesh. A
    /// wall that fades while it stands in a camera's way then keeps them solid, its top and its foot still reading as
    /// a wall where its faces are a ghost. Unset, all in one mesh.
    Object* trimUnder = nullptr;
    /// With `trimUnder`: the cap and its rim are a child of this object instead, on its layer, apart from the foot
    /// line, so that a game may fade the cap alone where it covers what the camera follows, the foot line staying
    /// solid. Unset, they stay with the foot line.
    Object* capUnder = nullptr;
};

/// An upright block of any size.
Object& wall(Object& parent, const WallOptions& options = {});

/// A frame with a door in it, 2.3 wide in all. Gives the hinge: turn that about y to open it. Only the door is solid.
Object& doorway(Object& parent, const PropOptions& options = {});

}  // namespace funfair::kit
