#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine::physics::detail {

/// Sends onPress to the collider under a finger that comes down, and onRelease to the same one when it lifts. Like
/// polled input, it takes no notice of the interface.
class Presses {
public:
    void step();

private:
    struct Held {
        int finger;
        Ref<Object> object;
    };

    void press(int finger, Vec2 point);
    void release(int finger);

    std::vector<Held> held_;
};

}  // namespace engine::physics::detail
