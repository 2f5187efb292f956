#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine::physics::detail {

class Body;

/// One frame in six has no physics step, so bodies would stutter. While a frame is drawn they stand between their last
/// two steps instead; afterwards they get their own poses back to the last bit, and logic never knows.
class Smoothing {
public:
    /// From where a body is to where it is drawn.
    static Vec3 offsetOf(const Body& body);

    /// Takes parents before children.
    void show(const std::vector<Ref<Body>>& bodies);
    void restore();

private:
    struct Shifted {
        Ref<Object> object;
        Vec3 localPosition;
        Quat localRotation;
        Vec3 shownPosition;
        Quat shownRotation;
    };

    std::vector<Shifted> shifted_;
};

}  // namespace engine::physics::detail
