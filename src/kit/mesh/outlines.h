#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair::kit {

/// The corners of a flat figure, in either order. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

/// Outlines about the origin, for Model::extrusion.
namespace outlines {

/// With a point straight up. `waist` is the share of the radius at which the dents lie.
Outline star(float radius, int points = 5, float waist = 0.5f);
Outline heart(float radius);
/// A rectangle with a half-round top, standing on y = 0: a door, a picket.
Outline arch(float width, float height);

}  // namespace outlines
}  // namespace funfair::kit
