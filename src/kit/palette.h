#pragma once

#include "engine/core/colour.h"

/// The colours of the fair. What can be used is saturated, scenery is calmer, and what hurts is red and white.
namespace funfair::palette {

inline constexpr auto ink = engine::Colour::hex(0x2b2350);
inline constexpr auto cream = engine::Colour::hex(0xfff3dc);
inline constexpr auto coral = engine::Colour::hex(0xff5d5d);
inline constexpr auto orange = engine::Colour::hex(0xff9f3d);
inline constexpr auto sun = engine::Colour::hex(0xffc83d);
inline constexpr auto grass = engine::Colour::hex(0x7fd65a);
inline constexpr auto leaf = engine::Colour::hex(0x45b85a);
inline constexpr auto sky = engine::Colour::hex(0x3dc8ff);
inline constexpr auto blue = engine::Colour::hex(0x4f7dff);
inline constexpr auto violet = engine::Colour::hex(0x9b6bff);
inline constexpr auto pink = engine::Colour::hex(0xff7ab8);
inline constexpr auto sand = engine::Colour::hex(0xf8dca0);
inline constexpr auto wood = engine::Colour::hex(0x9a6340);
inline constexpr auto white = engine::colours::white;

}  // namespace funfair::palette
