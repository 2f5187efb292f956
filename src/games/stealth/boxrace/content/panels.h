#pragma once

#include "games/stealth/boxrace/content/parts.h"

namespace funfair::boxrace {

/// The panel of boosters before the start, which opens with the level.
void addSupportItem(ui::Parent hud, Hud& screens, GameManager& game);
/// The booster offered during the play.
void addOffer(ui::Parent hud, Hud& screens);
/// The second chance when the time runs out.
void addTimeOut(ui::Parent hud, Hud& screens);

}  // namespace funfair::boxrace
