#pragma once

#include <string_view>

namespace funfair::houseescape {

/// The line as said, held for a while once said: while the stalker walks its rounds, or is coming, a line that bids
/// the player go on is not followed within a moment by one that bids them stay put, nor the other way about; nor is the
/// run for the way out by the bidding to open it, nor the other way about, as the dot slips on and off the door. Only a
/// greater danger, a chase, or the player hiding or coming out takes over sooner. And as the hide button comes and goes
/// by a wardrobe, the line in its words for one stands against the same order in the words for the other, in a chase
/// too, unless what changed is in kind: a wardrobe come to lie the stalker's way is not the button.
class SteadyLine {
public:
    /// Once said, the stalker's line outside a chase stands at least this long, unless a greater danger takes over.
    static constexpr float kHoldSeconds = 2;
    /// In a chase, a line reworded as the hide button comes or goes stands at least this long.
    static constexpr float kChaseHoldSeconds = 1.5f;

    /// A line, how red the edge is with it, whether it sends the player to a wardrobe, and whether the hide button
    /// showed as it was said.
    struct Said {
        std::string_view line;
        float edge = 0;
        bool isSendingToWardrobe = false;
        bool isHideAtHand = false;
    };

    /// What shows in place of `said` this frame, as one more frame has gone by: the line held, or `said`, which is
    /// held from now on. A chase's line is held only against its own order reworded for the hide button; none is held
    /// once play is over.
    Said steadied(Said said, bool isChase, bool isPlaying, bool isHidden);
    /// Forgets the line held, as the player is set down elsewhere: what is said there shows at once.
    void letGo() { heldFor_ = kHoldSeconds; }

private:
    Said held_;
    float heldFor_ = 0;
    int heldRank_ = 0;
    bool heldHidden_ = false;
};

}  // namespace funfair::houseescape
