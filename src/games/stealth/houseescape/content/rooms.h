#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "kit/palette.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

/// A room of the house, in the map's columns and rows, with the paper on its walls and the tint of its lamps: each
/// room has its own, so that a player who comes through a door knows at a glance which room it is and where they have
/// been.
struct Room {
    std::string_view name;
    int left, top, right, bottom;
    Colour paper;
    Colour lamplight;
};

inline constexpr std::array kRooms{
    Room{"bedroom", 1, 1, 4, 4, Colour::hex(0xcda2f2), Colour::hex(0xff8fc0)},
    Room{"living room", 6, 1, 10, 4, Colour::hex(0x96cdf5), Colour::hex(0xffa24a)},
    Room{"hall", 1, 6, 6, 8, Colour::hex(0xffeaa0), Colour::hex(0xffd77a)},
    Room{"kitchen", 8, 6, 10, 8, Colour::hex(0xa4e69a), Colour::hex(0xa8e4ff)},
};

/// What the player can use stands out from every room's paper: the doors warm and lit round their frames, the
/// wardrobes that hide one a deep blue.
inline constexpr Colour kDoorColour = palette::orange;
inline constexpr Colour kExitColour = palette::coral;
inline constexpr Colour kWardrobeColour = palette::blue;

/// The room that a point on the floor lies in, if any: not a wall, a doorway or the garden.
std::optional<Room> roomAt(Vec3 at);

}  // namespace funfair::houseescape
