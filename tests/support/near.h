#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/maths.h"

namespace glm {

template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

namespace engine {

/// Matches a vector within a thousandth of a unit.
MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(Vec3(arg), Vec3(x, y, z)) < 1e-3f;
}

/// A Vec3 no further than `tolerance` from another.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, Vec3(expected)) <= tolerance;
}

}  // namespace engine
