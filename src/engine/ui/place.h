#pragma once

#include "engine/core/maths.h"

namespace engine::ui {

/// Where a box lies in its parent's, y up. The functions below make the usual ones.
struct Place {
    /// Fractions of the parent. Where they differ, the box stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// From the anchors to the pivot.
    Vec2 at{0};
    /// Added to the distance between the anchors.
    Vec2 size{0};
    /// The point of the box, in fractions of it, that `at` places and that it turns and scales about.
    Vec2 pivot{0.5f};

    /// The same, with `at` placing another point of the box: `topLeft({40, -40}).pivoted({0, 1})`.
    Place pivoted(Vec2 point) const { return {anchorMin, anchorMax, at, size, point}; }
};

/// A box of a fixed size whose middle lies `at` from a point of its parent, given in fractions.
inline Place anchored(Vec2 anchor, Vec2 at = {}, Vec2 size = {}) {
    return {anchor, anchor, at, size};
}

// clang-format off
inline Place topLeft(Vec2 at = {}, Vec2 size = {})     { return anchored({0, 1}, at, size); }
inline Place top(Vec2 at = {}, Vec2 size = {})         { return anchored({0.5f, 1}, at, size); }
inline Place topRight(Vec2 at = {}, Vec2 size = {})    { return anchored({1, 1}, at, size); }
inline Place left(Vec2 at = {}, Vec2 size = {})        { return anchored({0, 0.5f}, at, size); }
inline Place centre(Vec2 at = {}, Vec2 size = {})      { return anchored({0.5f, 0.5f}, at, size); }
inline Place right(Vec2 at = {}, Vec2 size = {})       { return anchored({1, 0.5f}, at, size); }
inline Place bottomLeft(Vec2 at = {}, Vec2 size = {})  { return anchored({0, 0}, at, size); }
inline Place bottom(Vec2 at = {}, Vec2 size = {})      { return anchored({0.5f, 0}, at, size); }
inline Place bottomRight(Vec2 at = {}, Vec2 size = {}) { return anchored({1, 0}, at, size); }
// clang-format on

/// For a child of a layout, which chooses the position.
inline Place sized(Vec2 size) {
    return centre({}, size);
}

/// All of the parent, less a margin on each side.
inline Place inset(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) * 0.5f, {-left - right, -top - bottom}};
}
inline Place fill(float margin = 0) {
    return inset(margin, margin, margin, margin);
}

/// A part of the parent between two corners given in fractions: `region({0, 0}, {0.5f, 1})` is its left half.
inline Place region(Vec2 from, Vec2 to) {
    return {from, to};
}

/// A band as wide as the parent along its top or bottom edge.
inline Place topBand(float height) {
    return {{0, 1}, {1, 1}, {}, {0, height}, {0.5f, 1}};
}
inline Place bottomBand(float height) {
    return {{0, 0}, {1, 0}, {}, {0, height}, {0.5f, 0}};
}

}  // namespace engine::ui
