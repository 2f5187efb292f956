#include "games/stealth/houseescape/steady_line.h"

#include "games/stealth/houseescape/lines.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {
namespace {

/// How a line stands against others: those of the stalker outside a chase by their danger, and the bidding to open the
/// way out, where the run out ends, as the greatest of them, so that the run and the opening wait for each other.
int standingOf(std::string_view line, float edge) {
    return line == kOpenExitLine ? dangerRank(kNearLine, 0) : dangerRank(line, edge);
}

}  // namespace

SteadyLine::Said SteadyLine::steadied(Said said, bool isChase, bool isPlaying, bool isHidden) {
    // A chase speaks by its own voice, its sides and turns held there: it is held back only for the hide button.
    const int rank = isChase ? 0 : standingOf(said.line, said.edge);
    heldFor_ += Time::delta();
    // The opposite bidding waits: a line that says the same more nearly, as a wardrobe come within reach, shows at
    // once. So does a change of order, which comes only once it can no longer be followed. But the run out in other
    // words waits: walking up to the way out, RUN FOR THE EXIT and OPEN THE EXIT took turns four times within two
    // seconds as the dot slid on and off the door.
    const Bidding held = biddingOf(held_.line);
    const Bidding bidding = biddingOf(said.line);
    const bool isOpposite = held != Bidding::Neither && bidding != Bidding::Neither && held != bidding;
    const bool isReworded = said.line != held_.line && isRunningOut(held_.line) && isRunningOut(said.line);
    const bool isHeld = !isChase && isPlaying && (isOpposite || isReworded) && heldFor_ < kHoldSeconds &&
                        rank <= heldRank_ && isHidden == heldHidden_;
    if (isHeld) return held_;
    // By a wardrobe, the hide button showing for a frame swapped HIDE IN A WARDROBE! and HIDE! within a twentieth of
    // a second: the same order in other words for the button come or gone waits. Other words with the button as it
    // was are a change in kind and show at once, a wardrobe bid again among them, and so does a wardrobe withdrawn
    // away from the button, as it comes to lie the stalker's way or the walk there would turn the player's face to it.
    // It sends to a wardrobe only as both the line held and the one said now do: no sign points to one that the order
    // no longer goes to, nor beside the button, nor under words that bid no wardrobe.
    const bool isWardrobeWithdrawn = held_.isSendingToWardrobe && !said.isSendingToWardrobe && !said.isHideAtHand;
    const bool isByTheButton = said.isHideAtHand != held_.isHideAtHand && !isWardrobeWithdrawn &&
                               isRewordedForTheHideButton(held_.line, said.line);
    const bool isHeldForTheButton = isPlaying && isByTheButton &&
                                    heldFor_ < (isChase ? kChaseHoldSeconds : kHoldSeconds) && rank <= heldRank_ &&
                                    isHidden == heldHidden_;
    if (isHeldForTheButton)
        return {held_.line, held_.edge, said.isSendingToWardrobe && held_.isSendingToWardrobe, held_.isHideAtHand};
    // The same words go on as said first, beside the button or away from it, whatever the button does meanwhile.
    const bool isSameLine = said.line == held_.line;
    const bool wasAtHand = held_.isHideAtHand;
    if (!isSameLine) heldFor_ = 0;
    held_ = said;
    if (isSameLine) held_.isHideAtHand = wasAtHand;
    heldRank_ = rank;
    heldHidden_ = isHidden;
    return said;
}

}  // namespace funfair::houseescape
