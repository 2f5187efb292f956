#pragma once

namespace funfair::boxrace {

/// The minimap's frame, from the screen's top right corner, which FIND A BOX stands beside.
inline constexpr float kMiniMapSize = 330;
inline constexpr float kMiniMapRight = 30;
inline constexpr float kMiniMapTop = 24;

}  // namespace funfair::boxrace
