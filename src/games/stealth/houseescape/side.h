#pragma once

#include <optional>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair::houseescape {

/// Where a place stands about the player, seen from above with the view's heading up. The stalker's arrow, its line
/// and the look's badge all name its side by this, so that no two of them ask for different things.
enum class Side { Ahead, Left, Right, Behind };
/// From the way to the place across the view (x) and along it (y). With the side said before, that side holds until the
/// place has come clearly across into another, so that a place by the line between two does not flip them.
Side sideOf(Vec2 way, std::optional<Side> held = {});
std::string_view sideWord(Side side);

}  // namespace funfair::houseescape
