#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "kit/palette.h"
#include "kit/places/floor.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

/// The floor of a room.
struct RoomFloor {
    kit::Pattern pattern;
    Colour colour;
    Colour second;
    float cell;
};

/// What covers the lower part of a room's walls, under its paper: nothing, the tiles of a kitchen, the wooden panels
/// of a hall, or a deeper shade of the room's own paper under a wooden rail.
enum class WallFoot { Paper, Tiles, Panels, Rail };

/// What hangs along the top of a room's walls: nothing, or a string of bunting in the fair's colours, as a child's
/// room and a room for a party have.
enum class WallTop { Plain, Bunting };

/// A room of the house, in the map's columns and rows, with the paper on its walls, its floor and the tint of its
/// lamps: each room has its own, so that a player who comes through a door knows at a glance which room it is and
/// where they have been.
struct Room {
    std::string_view name;
    int left, top, right, bottom;
    Colour paper;
    Colour lamplight;
    RoomFloor floor;
    WallFoot foot = WallFoot::Paper;
    WallTop wallTop = WallTop::Plain;
};

inline constexpr std::array kRooms{
    // A soft spotted carpet, and bunting along the tops of the walls.
    Room{"bedroom",
         1,
         1,
         4,
         4,
         Colour::hex(0xcda2f2),
         Colour::hex(0xff8fc0),
         {kit::Pattern::Dots, Colour::hex(0xe8b4d8), Colour::hex(0xf8dcef), 1.25f},
         WallFoot::Paper,
         WallTop::Bunting},
    // Light honey boards, and a rail round the walls over a deeper blue.
    Room{"living room",
         6,
         1,
         10,
         4,
         Colour::hex(0x96cdf5),
         Colour::hex(0xffa24a),
         {kit::Pattern::Planks, Colour::hex(0xdcae7c), Colour::hex(0xcf9f6c), 1.5f},
         WallFoot::Rail},
    // Deep walnut boards, under a long runner.
    Room{"hall",
         1,
         6,
         6,
         8,
         Colour::hex(0xffeaa0),
         Colour::hex(0xffd77a),
         {kit::Pattern::Planks, Colour::hex(0xa8714a), Colour::hex(0x98633f), 1.5f},
         WallFoot::Panels},
    // Cream and mint tiles, under a warm white light.
    Room{"kitchen",
         8,
         6,
         10,
         8,
         Colour::hex(0xa4e69a),
         Colour::hex(0xfff0d0),
         {kit::Pattern::Checks, palette::cream, Colour::hex(0x8fdcc0), 1.25f},
         WallFoot::Tiles},
};

/// What the player can use stands out from every room's paper: the doors warm and lit round their frames, the
/// wardrobes that hide one a deep blue.
inline constexpr Colour kDoorColour = palette::orange;
inline constexpr Colour kExitColour = palette::coral;
inline constexpr Colour kWardrobeColour = palette::blue;

/// The room that a point on the floor lies in, if any: not a wall, a doorway or the garden.
std::optional<Room> roomAt(Vec3 at);
/// The room that one standing at a point takes themselves to be in: as `roomAt`, and on either side of a doorway, in
/// the mouth of it, the room that the floor there opens into; none in the doorway itself, between the two.
std::optional<Room> roomStoodInAt(Vec3 at);

}  // namespace funfair::houseescape
