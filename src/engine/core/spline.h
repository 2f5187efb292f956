#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// The point at `t` (0 to 1) of the Catmull-Rom curve from `b` to `c`, which `a` and `d` bend.
Vec3 catmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

/// A smooth path through points, measured along its length.
class Spline {
public:
    /// A point of the path, and the way it runs there. `right` is level, to the right of `forward`.
    struct Sample {
        /// How far along, from 0 at the first point to 1 at the last.
        float fraction = 0;
        Vec3 position{0};
        Vec3 forward{0, 0, 1};
        Vec3 right{1, 0, 0};
    };

    Spline() = default;
    /// Through each of `points` in turn. Fewer than two make a path of no length.
    explicit Spline(const std::vector<Vec3>& points);

    float length() const { return distances_.empty() ? 0 : distances_.back(); }
    /// At a fraction of the length, clamped to 0..1.
    Sample evaluate(float fraction) const;
    /// The point of the path nearest to `point`, so a point beyond an end projects onto that end.
    Sample project(Vec3 point) const;

private:
    Sample sampleAt(int stretch, float along) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

}  // namespace engine
