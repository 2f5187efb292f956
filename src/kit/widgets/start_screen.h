#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/widgets/buttons.h"

namespace funfair::kit {

/// Where the words and the button of a start screen lie. The lines under the title are each 70 below the one before.
struct StartScreenOptions {
    /// Heights of the middles of the title and of the button above the bottom of the screen.
    float titleAt = 600;
    float buttonAt = 320;
    float titleSize = 62;
    float lineSize = 50;
    /// From the middle of the title to that of the first line.
    float firstLineGap = 80;
    /// A dark pane behind the words, where the scene behind them is busy.
    std::optional<ui::Place> backing;
};

/// Larger words on a dark pane, for a scene that is busy behind them.
inline const StartScreenOptions kStartOnPane{.titleAt = 700,
                                             .buttonAt = 300,
                                             .titleSize = 66,
                                             .lineSize = 46,
                                             .firstLineGap = 90,
                                             .backing = ui::bottom({0, 470}, {1000, 330})};

struct StartScreen {
    /// Fills the parent; hide it when play begins.
    Object& screen;
    /// "PLAY", pulsing gently, named "play" for the driver.
    ui::Button& play;
};

/// The screen that a level waits on: a title that says what to do, a line or two more, and a PLAY button.
///
///     const kit::StartScreen start = kit::startScreen(hud, "WATCH THE LIGHTS FLASH", {"THEN TAP THEM IN ORDER"});
StartScreen startScreen(ui::Parent parent, std::string title, const std::vector<std::string>& lines = {},
                        const StartScreenOptions& options = {});

}  // namespace funfair::kit
