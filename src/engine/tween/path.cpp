/*
 * Moves an object along straight lines or a curve through waypoints. `follow` waits until the
 * tween begins to read the start position and build a Route; the writer it returns keeps that
 * route and asks it for the point at the eased share of its whole length. The same distance tells
 * which waypoints have been reached.
 */
#include "engine/core/spline.h"
#include "engine/tween/motion.h"

namespace engine::tween {
namespace {

/// A path flattened into straight stretches, with the distance to each of its points.
class Route {
public:
    Route(const std::vector<Vec3>& stops, bool curved) : points_{stops.front()}, distances_{0} {
        constexpr int kStretchesPerCurve = 16;
        const int stretches = curved ? kStretchesPerCurve : 1;
        const int last = static_cast<int>(stops.size()) - 1;
        // The first and last curves lack an outer neighbour, so the clamp repeats the end stop as
        // their control point.
        const auto stop = [&](int index) { return stops[std::clamp(index, 0, last)]; };
        for (int i = 0; i < last; ++i) {
            for (int step = 1; step < stretches; ++step) {
                extend(
                    catmullRom(stop(i - 1), stop(i), stop(i + 1), stop(i + 2), static_cast<float>(step) / stretches));
            }
            extend(stop(i + 1));
            stopDistances_.push_back(length());
        }
    }

    float length() const { return distances_.back(); }

    Vec3 at(float distance) const {
        // Finds the first point strictly beyond the distance: with distances 0, 3 and 7, a
        // distance of 3 gives index 2, the stretch from 3 to 7. The floor of 0 keeps the index at
        // 1 or more, and a zero-length stretch between repeated points is never picked.
        const auto next = std::ranges::upper_bound(distances_, std::max(0.0f, distance)) - distances_.begin();
        if (next == std::ssize(points_)) return points_.back();
        return maths::lerp(points_[next - 1], points_[next],
                           maths::inverseLerp(distances_[next - 1], distances_[next], distance));
    }

    /// How many stops, not counting the start, lie within this distance.
    int stopsWithin(float distance) const {
        return static_cast<int>(std::ranges::upper_bound(stopDistances_, distance) - stopDistances_.begin());
    }

private:
    void extend(Vec3 point) {
        // Has to come before the point is added, since it measures from the last one.
        distances_.push_back(length() + glm::distance(points_.back(), point));
        points_.push_back(point);
    }

    std::vector<Vec3> points_;
    std::vector<float> distances_;
    std::vector<float> stopDistances_;
};

}  // namespace

Tween follow(Object& object, std::vector<Vec3> waypoints, float seconds, Path path) {
    return custom(object, Position, seconds, [=, &object]() mutable {
        const Vec3 start = path.local ? object.localPosition() : object.position();
        // A first waypoint that is where the object already stands would put a kink in a curve.
        const int atStart = !waypoints.empty() && glm::distance(waypoints.front(), start) < maths::kTiny;
        // This also fills an empty list, as Route reads the first stop unconditionally.
        if (!atStart) waypoints.insert(waypoints.begin(), start);

        return [=, &object, route = Route(waypoints, path.curved), reported = 0](float t) mutable {
            constexpr float kGlance = 0.01f;
            const float distance = t * route.length();
            const Vec3 point = route.at(distance);
            path.local ? object.setLocalPosition(point) : object.setPosition(point);
            if (path.faceAhead) {
                const Vec3 ahead = route.at(distance + kGlance) - route.at(distance - kGlance);
                object.setForward(path.local && object.parent() ? object.parent()->rotation() * ahead : ahead);
            }
            const int reached = atStart + route.stopsWithin(distance);
            // When a loop restarts or runs backwards, the count drops with the distance, so
            // waypoints are reported again when next reached.
            reported = std::min(reported, reached);
            while (reported < reached) path.onWaypoint(reported++);
        };
    });
}

}  // namespace engine::tween
