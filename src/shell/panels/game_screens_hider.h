#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "prelude/prelude.h"

namespace funfair {

/// On an end panel: while it shows, the running game's own screens are not drawn, so that its clock, counters and
/// buttons do not show through the shade beneath the shell's counters. The game's components go on running, and its
/// screens return as the panel goes, for a second chance.
class GameScreensHider : public Component {
private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Ref<ui::Canvas>> hidden_;
};

}  // namespace funfair
