/*
 * Sorts a direction into ahead, left, right or behind by its bearing, and widens the side already
 * held so that small movements do not flip it.
 */
#include "games/stealth/houseescape/side.h"

#include <cmath>

namespace funfair::houseescape {

Side sideOf(Vec2 way, std::optional<Side> held) {
    constexpr float kBehind = 120;
    constexpr float kAhead = 30;
    // How far past the line into another side a place comes before the side said gives way.
    constexpr float kHold = 20;
    // Zero is straight ahead and right is positive: (1, 0) gives 90, (-1, 0) gives -90. A zero
    // vector gives 0, hence Ahead.
    const float bearing = glm::degrees(std::atan2(way.x, way.y));
    if (held) {
        const float off = std::abs(bearing);
        const bool isSideOfIt = *held == Side::Left ? bearing < 0 : bearing > 0;
        switch (*held) {
            case Side::Ahead:
                // At a bearing of 40, a held Ahead stays, as it lasts to 50, while with nothing
                // held the answer is Right.
                if (off <= kAhead + kHold) return Side::Ahead;
                break;
            case Side::Behind:
                if (off >= kBehind - kHold) return Side::Behind;
                break;
            case Side::Left:
            case Side::Right:
                if (isSideOfIt && off > kAhead - kHold && off < kBehind + kHold) return *held;
                break;
        }
    }
    if (std::abs(bearing) >= kBehind) return Side::Behind;
    if (std::abs(bearing) <= kAhead) return Side::Ahead;
    return bearing < 0 ? Side::Left : Side::Right;
}

std::string_view sideWord(Side side) {
    switch (side) {
        case Side::Ahead: return "AHEAD";
        case Side::Left: return "LEFT";
        case Side::Right: return "RIGHT";
        case Side::Behind: return "BEHIND";
    }
    return "";
}

}  // namespace funfair::houseescape
