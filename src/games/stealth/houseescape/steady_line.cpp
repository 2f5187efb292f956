#include "games/stealth/houseescape/steady_line.h"

#include "games/stealth/houseescape/lines.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

SteadyLine::Said SteadyLine::steadied(Said said, bool isChase, bool isPlaying, bool isHidden) {
    // A chase speaks by its own voice, its sides and turns held there: it is never held back, nor held over.
    const int rank = isChase ? 0 : dangerRank(said.line, said.edge);
    heldFor_ += Time::delta();
    // Only the opposite bidding waits: a line that says the same more nearly, as a wardrobe come within reach, shows
    // at once.
    const Bidding held = biddingOf(held_.line);
    const Bidding bidding = biddingOf(said.line);
    const bool isOpposite = held != Bidding::Neither && bidding != Bidding::Neither && held != bidding;
    const bool isHeld =
        !isChase && isPlaying && isOpposite && heldFor_ < kHoldSeconds && rank <= heldRank_ && isHidden == heldHidden_;
    if (isHeld) return held_;
    if (said.line != held_.line) heldFor_ = 0;
    held_ = said;
    heldRank_ = rank;
    heldHidden_ = isHidden;
    return said;
}

}  // namespace funfair::houseescape
