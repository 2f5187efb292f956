#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// Questions about the walkable surfaces that are switched on now.
namespace navigation {

struct Path {
    /// From the start to the end. Empty when the start is nowhere near a surface.
    std::vector<Vec3> corners;
    /// False when it only leads as near to the goal as one can get.
    bool complete = false;

    float length() const;
};

/// The walkable point that is nearest to `point`, if one is within reach.
std::optional<Vec3> nearestPoint(Vec3 point, float reach = 5);
/// The way that an agent would take.
Path findPath(Vec3 from, Vec3 to);

}  // namespace navigation
}  // namespace engine
