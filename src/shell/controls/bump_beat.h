#pragma once

namespace funfair {

/// When a walker that pushes into something in its way bumps against it: once it has been held up for `after`
/// seconds, and again every `interval` while it keeps pushing. A single step without headway is no bump, as the first
/// step of a walk starts from standing. The game says what holding up is and what a bump looks like.
class BumpBeat {
public:
    BumpBeat(float after, float interval) : after_(after), interval_(interval) {}

    /// Steps it by `seconds`, held up or getting on; true when the walker should bump now.
    bool step(bool isHeldUp, float seconds) {
        if (!isHeldUp) {
            heldFor_ = 0;
            return false;
        }
        heldFor_ += seconds;
        sinceBump_ += seconds;
        const bool isFirst = heldFor_ >= after_ && heldFor_ - seconds < after_;
        if (!isFirst && sinceBump_ < interval_) return false;
        sinceBump_ = 0;
        return true;
    }
    /// How long it has been held up without a break.
    float heldFor() const { return heldFor_; }
    void reset() { heldFor_ = sinceBump_ = 0; }

private:
    float after_;
    float interval_;
    float heldFor_ = 0;
    /// Since the last bump, while held up.
    float sinceBump_ = 0;
};

}  // namespace funfair
