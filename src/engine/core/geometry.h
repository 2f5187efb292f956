#pragma once

#include <limits>

#include "engine/core/maths.h"

namespace engine {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// Whether the two share more than an edge.
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    /// Larger by `margin` on every side.
    Rect grown(float margin) const { return {min - Vec2(margin), max + Vec2(margin)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows to hold what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x < min.x; }
    bool contains(Vec3 point) const { return glm::min(glm::max(point, min), max) == point; }
    void include(Vec3 point) { include(Bounds{point, point}); }
    void include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box that holds this one after `matrix` has moved it.
    Bounds transformed(const Mat4& matrix) const {
        if (isEmpty()) return {};
        const Vec3 middle(matrix * Vec4(centre(), 1));
        const Vec3 half = size() * 0.5f;
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {middle - reach, middle + reach};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
