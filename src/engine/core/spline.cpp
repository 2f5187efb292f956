/*
 * Flattens Catmull-Rom curves into short straight stretches and answers queries by distance along
 * them. The constructor fills two parallel lists, the points and their distances from the start,
 * and later calls read only those. Both evaluate and project choose a stretch and a distance along
 * it, then leave sampleAt to build the result.
 */
#include "engine/core/spline.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int kStretchesPerCurve = 12;

}  // namespace

Vec3 catmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Gives b at t = 0 and c at t = 1. The slope at b is half of c - a, which the curve before
    // also has there, so the two join without a kink.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Spline::Spline(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, which gives the first and last curves the neighbour they
    // lack.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const auto extend = [this](Vec3 next) {
        distances_.push_back(points_.empty() ? 0 : distances_.back() + glm::distance(points_.back(), next));
        points_.push_back(next);
    };
    extend(points.front());
    for (int i = 0; i < last; ++i) {
        for (int step = 1; step < kStretchesPerCurve; ++step) {
            extend(catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                              static_cast<float>(step) / kStretchesPerCurve));
        }
        // Storing the control point itself makes the path pass through it exactly. Three points
        // give 1 + 2 * 12 = 25 stored ones.
        extend(point(i + 1));
    }
}

Spline::Sample Spline::evaluate(float fraction) const {
    if (points_.size() < 2) return points_.empty() ? Sample{} : Sample{.position = points_.front()};
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * length();
    // With distances 0, 2 and 5, fraction 0.6 asks for 3: the first greater entry is index 2, so
    // stretch 1 is read 1 unit along. At fraction 1 no entry is greater, and the clamp below keeps
    // to the last stretch.
    const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    const int stretch = std::clamp(static_cast<int>(next) - 1, 0, static_cast<int>(points_.size()) - 2);
    return sampleAt(stretch, distance - distances_[stretch]);
}

Spline::Sample Spline::project(Vec3 point) const {
    if (points_.size() < 2) return points_.empty() ? Sample{} : Sample{.position = points_.front()};
    int best = 0;
    float bestAlong = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < static_cast<int>(points_.size()); ++i) {
        const Vec3 start = points_[i];
        const Vec3 span = points_[i + 1] - start;
        const float spanLength = glm::length(span);
        const float along =
            spanLength < maths::kTiny ? 0 : std::clamp(glm::dot(point - start, span) / spanLength, 0.0f, spanLength);
        const float distance =
            glm::distance(point, start + span * (spanLength < maths::kTiny ? 0 : along / spanLength));
        if (distance < bestDistance) {
            best = i;
            bestAlong = along;
            bestDistance = distance;
        }
    }
    return sampleAt(best, bestAlong);
}

Spline::Sample Spline::sampleAt(int stretch, float along) const {
    const Vec3 start = points_[stretch];
    const Vec3 span = points_[stretch + 1] - start;
    const float spanLength = glm::length(span);
    Sample sample;
    sample.position = spanLength < maths::kTiny ? start : start + span * (along / spanLength);
    sample.fraction = length() < maths::kTiny ? 0 : std::clamp((distances_[stretch] + along) / length(), 0.0f, 1.0f);
    // A stretch of no length, as repeated points give, has no direction and keeps the default
    // forward.
    if (spanLength >= maths::kTiny) sample.forward = span / spanLength;
    const Vec3 level = maths::normalised(glm::cross(Vec3(0, 1, 0), sample.forward));
    if (glm::length(level) > 0) sample.right = level;
    return sample;
}

}  // namespace engine
