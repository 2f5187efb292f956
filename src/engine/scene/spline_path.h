#pragma once

#include <vector>

#include "engine/core/spline.h"
#include "engine/scene/component.h"

namespace engine {

/// A smooth path through points given in its object's space, to be followed or projected onto in the world's.
class SplinePath : public Component {
public:
    /// In the object's own space. Change them only before the path is first used.
    std::vector<Vec3> points;

    /// Where the path runs, in the world, as its object now stands.
    const Spline& spline() const;
    /// The point of the path nearest to a point of the world; beyond an end, that end.
    Spline::Sample project(Vec3 point) const { return spline().project(point); }
    Spline::Sample evaluate(float fraction) const { return spline().evaluate(fraction); }

private:
    mutable Spline world_;
    mutable std::uint32_t builtFor_ = 0;
    mutable bool built_ = false;
};

}  // namespace engine
