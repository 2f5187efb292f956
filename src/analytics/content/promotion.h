#pragma once

#include "analytics/promotion/list_other_game.h"
#include "analytics/promotion/wrapper_bt_other_game.h"
#include "engine/ui/build.h"

// Both show nothing unless remote configuration lists games to promote.
namespace funfair {

/// A button for one of the maker's other games, usually 180 by 180.
WrapperBtOtherGame& promotionButton(ui::Parent parent, const ui::Place& place);
/// A board with a row of up to `count` such tiles, 220 wide for each and 310 tall, around the middle of `place`.
ListOtherGame& promotionGrid(ui::Parent parent, const ui::Place& place, int count = 3);

}  // namespace funfair
