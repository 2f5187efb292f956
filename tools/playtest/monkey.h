#pragma once

#include <array>

#include "playtest/hands.h"

namespace funfair::playtest {

/// Taps, holds and drags at random with up to two fingers, aiming half of them at controls that can be reached.
class Monkey {
public:
    explicit Monkey(RandomStream& random) : random_(random) {}

    /// Once before each frame.
    void act();

private:
    struct Gesture {
        Vec2 point;
        Vec2 stride;
        /// Until the finger lifts if it is down, else until it comes down.
        int framesLeft = 0;
    };

    Gesture invent();

    RandomStream& random_;
    Hands hands_;
    std::array<Gesture, 2> gestures_{Gesture{}, Gesture{.framesLeft = 90}};
};

}  // namespace funfair::playtest
