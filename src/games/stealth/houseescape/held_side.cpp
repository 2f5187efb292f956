#include "games/stealth/houseescape/held_side.h"

#include <cmath>

namespace funfair::houseescape {

void HeldSide::say(Side side, int danger, float shownFor, std::optional<Vec3> stalkerWay) {
    const bool isSaidAnew = side_ != side;
    if (isSaidAnew) saidAt_ = Time::sinceStart();
    side_ = side;
    danger_ = danger;
    shownFor_ = shownFor;
    // Where it stands, in the house; a side said of a way to another place says where that lies instead.
    if (isSaidAnew && stalkerWay) saidWay_ = *stalkerWay;
}

Side HeldSide::sideOf(Vec2 way, Vec3 right, Vec3 ahead, int danger, std::optional<float> shownFor,
                      std::optional<Vec3> stalkerWay) {
    const Side now = houseescape::sideOf(way, side_);
    // Come out anew since, it is somewhere new: that is said at once.
    const bool isShownAnew = shownFor && *shownFor < shownFor_;
    const float bearing = glm::degrees(std::atan2(way.x, way.y));
    // A chase tells its turns by where it truly stands: only outside one is a side held by time; and where it is about
    // to come stands still, so that its side follows the turn alone, where a place held from before it was foretold
    // kept the arrow a side behind a quick turn.
    if (side_ && now != *side_ && danger > kComing && danger < kAfterThePlayer && danger <= danger_ && !isShownAnew &&
        Time::sinceStart() - saidAt_ < kHoldSeconds) {
        // What is held is where it stood as its side was said, in the house, not on the screen: the player's own
        // turn is followed in the frame it is made, and only the stalker's pacing about that place is held, where a
        // side held on the screen said RIGHT for a second and more as the player turned to face it.
        const Vec2 heldWay(glm::dot(saidWay_, right), glm::dot(saidWay_, ahead));
        const float heldBearing = glm::degrees(std::atan2(heldWay.x, heldWay.y));
        if (std::abs(std::remainder(bearing - heldBearing, 360.0f)) <= kHoldReach) {
            const Side held = houseescape::sideOf(heldWay, side_);
            side_ = held;
            return held;
        }
    }
    // A side said anew is held to where it stands now; said again, it stays held to where it was first said, as
    // the ways asked after it include the squared way of its own arrow.
    const bool isSaidAnew = side_ != now;
    say(now, danger, shownFor.value_or(0), stalkerWay);
    if (isSaidAnew) saidWay_ = right * way.x + ahead * way.y;
    return now;
}

}  // namespace funfair::houseescape
