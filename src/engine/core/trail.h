#pragma once

#include "engine/core/maths.h"

namespace engine {

/// Closes on a goal that moves, with a lag, like a critically damped spring: what a camera that follows a runner at
/// an offset steps each frame. It keeps its velocity from one step to the next.
struct Trail {
    /// Roughly the seconds it takes to close most of the gap, for each axis.
    Vec3 lag{0.1f};
    Vec3 velocity{0};

    /// Where to be `seconds` on from `at`.
    Vec3 step(Vec3 at, Vec3 goal, float seconds) {
        return {maths::smoothDamp(at.x, goal.x, velocity.x, lag.x, seconds),
                maths::smoothDamp(at.y, goal.y, velocity.y, lag.y, seconds),
                maths::smoothDamp(at.z, goal.z, velocity.z, lag.z, seconds)};
    }
};

}  // namespace engine
