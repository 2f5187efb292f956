#include "games/stealth/houseescape/play_screen.h"

namespace funfair::houseescape {
namespace {

/// Added to the way's sign on the side that the stalker's arrow names: whether the walk on goes past it or keeps clear
/// of it, so that turning that way is read as the way on and not as a turn to face it.
constexpr std::string_view kWayPastStalkerWords = "PAST 🧸";
constexpr std::string_view kWayClearOfStalkerWords = "CLEAR OF 🧸";

}  // namespace

std::string_view PlayScreen::wayBesideStalkerWords(Side waySide) const {
    const std::optional<Vec3> stalker = stalkerToPointOut();
    const std::optional<Side> said = chaseSide_ ? chaseSide_ : sideHeld_.side();
    if (!stalker || !said || *said != waySide) return {};
    return isWayOutPast(*stalker) ? kWayPastStalkerWords : kWayClearOfStalkerWords;
}

}  // namespace funfair::houseescape
