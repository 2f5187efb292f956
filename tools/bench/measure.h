#pragma once

#include <string_view>

namespace funfair::bench {

/// The scene of running figures, which is measured like a game.
inline constexpr std::string_view kCrowd = "crowd";

/// A game at its busiest: a scene as `measure` reads it, played after a stored setting that crowds it.
struct Busiest {
    std::string_view scene;
    std::string_view played;
    /// A driver's command.
    std::string_view setting;
};
/// The crowd runner starting with its most runners, which its gates then fill to the full crowd, against the last
/// level's waves of chasers and its last stand, every runner firing.
inline constexpr Busiest kBusiest[] = {{"crowd_runner_busiest", "crowd_runner@10", "set MainPowerLevel int 30"}};

/// What one scene costs. Counts and memory are the highest that were seen.
struct Figures {
    /// From asking for the game to its first frame of logic, and to its first picture.
    double loadMillis = 0;
    double loadAndDrawMillis = 0;
    double logicMeanMillis = 0;
    double logicP99Millis = 0;
    double drawCalls = 0;
    double trianglesHigh = 0;
    double trianglesLow = 0;
    /// Logic and drawing at 540x960 on the low tier.
    double framesPerSecond = 0;
    double megabytesWithoutDrawing = 0;
    double megabytesDrawing = 0;
};

/// Plays a game's last authored level with its pilot, or the level after an '@' in `scene` (brawler@13), to lose
/// after a ":lose" (brawler@13:lose), or runs the crowd: once without drawing and once on each tier, each in a process
/// of its own. A scene of `kBusiest` is played as it says.
Figures measure(std::string_view scene);

/// The median time from starting `funfair` to its first drawn frame; in a window if there is a display.
double measureStartUpMillis();

/// What a player's session costs beside any one game, at the low tier in a window of 540x960.
struct SessionFigures {
    /// Processor time for each second of real time, of all threads, in per cent of one core.
    double menuIdlePercent = 0;
    double panelIdlePercent = 0;
    double menuTopMegabytes = 0;
    /// Three seconds after scrolling the menu to its end, which paints every card, and after scrolling it back.
    double menuEndMegabytes = 0;
    double menuBackMegabytes = 0;
};

/// Runs through the menu and to the panel that ends `scene`'s first level when the player stands still, drawing only
/// what changed, as the window does.
SessionFigures measureSession(std::string_view scene);

/// The stripped program and the assets beside it, in megabytes.
struct SizeFigures {
    double program = 0;
    double assets = 0;
};
SizeFigures measureSize();

}  // namespace funfair::bench
