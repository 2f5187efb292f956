#pragma once

#include <array>

#include "playtest/hands.h"

namespace funfair::playtest {

/// Taps, holds and drags at random with up to two fingers, aiming half of them at controls that can be reached.
class Monkey {
public:
    /// Where it may go. In the open game only, it never touches the game's ways out: home, back, close and the shop.
    enum class Reach { Anywhere, InTheGame };

    explicit Monkey(RandomStream& random, Reach reach = Reach::Anywhere) : random_(random), reach_(reach) {}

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
    /// Whether a finger at `point` may come down or move there.
    bool mayTouch(Vec2 point) const;

    RandomStream& random_;
    Reach reach_;
    Hands hands_;
    std::array<Gesture, 2> gestures_{Gesture{}, Gesture{.framesLeft = 90}};
};

}  // namespace funfair::playtest
