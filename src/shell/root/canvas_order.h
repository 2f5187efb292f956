#pragma once

/// The shell's canvases from the back to the front. A game's canvas is at 0 unless it says otherwise; the services'
/// popups and the advertisements are above all of these.
namespace funfair::canvas_order {

inline constexpr int kMenu = 2;
/// The home button and the level text.
inline constexpr int kHud = 4;
/// For a game's popup, which covers the HUD.
inline constexpr int kGamePopup = 6;
inline constexpr int kEndDimmer = 7;
inline constexpr int kFireworks = 8;
/// Over the fireworks and behind the end panels: paper falling over a panel would hide its buttons.
inline constexpr int kConfetti = 9;
inline constexpr int kEndPanels = 10;
inline constexpr int kHudOverEndPanels = 11;
inline constexpr int kCounters = 20;
/// The shop and the side games, which cover the menu and its counters.
inline constexpr int kSideScreens = 22;
inline constexpr int kTransition = 30;
inline constexpr int kNotices = 40;

}  // namespace funfair::canvas_order
