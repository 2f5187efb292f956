#include "games/stealth/houseescape/lines.h"

#include <algorithm>
#include <array>

namespace funfair::houseescape {
namespace {

/// What a line outside a chase tells of the stalker: how great a danger, to hold it against lesser ones (its going or
/// being further off; its back turned; its standing in the way; and its coming, or being near and able to see the
/// player), and what it bids. A line not listed is not of the stalker: no danger, and no bidding.
struct LineMeaning {
    std::string_view line;
    int danger;
    Bidding bidding;
};
constexpr std::array kLineMeanings{
    LineMeaning{kPassedLine, 10, Bidding::Neither},
    LineMeaning{kDimmingLine, 10, Bidding::Neither},
    LineMeaning{kDimmingWithKeyLine, 10, Bidding::Neither},
    LineMeaning{kGoneLine, 10, Bidding::Go},
    LineMeaning{kFartherLine, 10, Bidding::Go},
    LineMeaning{kFartherOutLine, 10, Bidding::Go},
    // Hidden, the danger is greater while the red edge tells that it threatens: see `dangerRank`.
    LineMeaning{kHiddenLine, 10, Bidding::Stay},
    LineMeaning{kSneakLine, 20, Bidding::Go},
    LineMeaning{kSneakPastToExitLine, 20, Bidding::Go},
    LineMeaning{kWalksItsRoundsLine, 20, Bidding::Go},
    LineMeaning{kInTheWayLine, 25, Bidding::Stay},
    LineMeaning{kNearLine, 30, Bidding::Stay},
    LineMeaning{kAboutLine, 30, Bidding::Stay},
    LineMeaning{kOnTheWayOutLine, 30, Bidding::Stay},
    LineMeaning{kHiddenNearLine, 30, Bidding::Stay},
    LineMeaning{kFacingTheWardrobeLine, 30, Bidding::Stay},
    LineMeaning{kComingLine, 30, Bidding::Stay},
    LineMeaning{kComingToWardrobeLine, 30, Bidding::Stay},
    LineMeaning{kComingOnTheWayOutLine, 30, Bidding::Stay},
    LineMeaning{kRunForExitLine, 30, Bidding::Neither},
    LineMeaning{kComingRunForExitLine, 30, Bidding::Neither},
    LineMeaning{kComingWardrobeCutLine, 30, Bidding::Neither},
};
const LineMeaning* meaningOf(std::string_view line) {
    const auto found = std::ranges::find(kLineMeanings, line, &LineMeaning::line);
    return found == kLineMeanings.end() ? nullptr : &*found;
}

}  // namespace

int dangerRank(std::string_view line, float edge) {
    if (line == kHiddenLine && edge > 0) return 30;
    const LineMeaning* meaning = meaningOf(line);
    return meaning ? meaning->danger : 0;
}

Bidding biddingOf(std::string_view line) {
    const LineMeaning* meaning = meaningOf(line);
    return meaning ? meaning->bidding : Bidding::Neither;
}

bool isPointingOut(std::string_view line) {
    return line == kKeyLine || line == kKeyBelowLine || line == kKeyAboutLine || line == kKeyAfarLine ||
           line == kDoorAfarLine || line == kExitAfarLine || line == kDoorAimLine || line == kExitAimLine;
}

bool isRunningOut(std::string_view line) {
    return line == kComingRunForExitLine || line == kComingWardrobeCutLine || line == kRunForExitLine ||
           line == kOpenExitLine;
}

bool isRewordedForTheHideButton(std::string_view one, std::string_view other) {
    // Each row is one order: as the stalker comes, hide; in a chase, keep it behind; or too close for a turn.
    static constexpr std::array<std::array<std::string_view, 3>, 3> kOrders{{
        {kComingLine, kComingToWardrobeLine, {}},
        {kBackTurnedLine, kBackTurnedToWardrobeLine, kKeepBackLine},
        {kTooCloseHideLine, kTooCloseLine, {}},
    }};
    if (one == other || one.empty() || other.empty()) return false;
    return std::ranges::any_of(kOrders, [&](const auto& order) {
        return std::ranges::find(order, one) != order.end() && std::ranges::find(order, other) != order.end();
    });
}

}  // namespace funfair::houseescape
