#pragma once

#include <optional>

#include "games/stealth/houseescape/side.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

/// The side the stalker was last said to stand on, while it is about, held against its own pacing: the side said
/// holds until it clearly moves across, and out of a chase it also stands at least `kHoldSeconds`, while it stays
/// within `kHoldReach` degrees of where it stood as the side was said, has not come out anew and no greater danger
/// comes. What is held is that place in the house, seen from the view as it is, so that the player's own turn is
/// followed at once.
class HeldSide {
public:
    static constexpr float kHoldSeconds = 1.75f;
    static constexpr float kHoldReach = 100;
    /// How great a danger counts as the stalker about to come, where it will show being what its side names.
    static constexpr int kComing = 1;
    /// How great a danger counts as the stalker after the player, whose side is never held by time.
    static constexpr int kAfterThePlayer = 3;

    /// The side last said, if any.
    std::optional<Side> side() const { return side_; }
    /// Away, the stalker has no side.
    void forget() { side_.reset(); }
    /// Once seen, where it is is known: the side said next is said afresh, with no hold.
    void letGo() { saidAt_ = -kHoldSeconds; }
    /// Says `side` from now on. `danger` is how great a danger the stalker is: coming 1, about 2, after the player 3;
    /// `shownFor` how long it has been out; `stalkerWay` the way over the floor from the player to it, if both are.
    void say(Side side, int danger, float shownFor, std::optional<Vec3> stalkerWay);
    /// The side named for `way` across the view and along it, the view's `right` and `ahead` over the floor, as held;
    /// and said from now on, where it is not held. `shownFor` is none while there is no stalker.
    Side sideOf(Vec2 way, Vec3 right, Vec3 ahead, int danger, std::optional<float> shownFor,
                std::optional<Vec3> stalkerWay);

private:
    std::optional<Side> side_;
    double saidAt_ = 0;
    /// The way in the house, seen from above, to where the stalker stood as its side was last said.
    Vec3 saidWay_{0, 0, 1};
    int danger_ = 0;
    /// How long the stalker had been out when its side was said: out for less, it has come out anew since.
    float shownFor_ = 0;
};

}  // namespace funfair::houseescape
