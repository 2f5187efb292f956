#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "games/stealth/houseescape/content/rooms.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/house.h"
#include "games/stealth/houseescape/lights.h"
#include "kit/places/text_map.h"

namespace funfair::houseescape {

/// The measures of the house's map: a cell of it, the walls' height, and the doorways let into them.
inline constexpr float kCell = 2.5f;
inline constexpr float kWallHeight = 3.2f;
/// Over a doorway, up to the top of the walls.
inline constexpr float kLintelFoot = 2.55f;
/// How deep the wall over a doorway, and the jambs beside its frame, stand across the passage.
inline constexpr float kDoorwayDepth = 0.6f;
/// How far beyond the doorway a point lies well inside the next room.
inline constexpr float kBeyond = kCell * 0.6f;
/// How far from the middle of its cell a thing stands back into a corner.
inline constexpr float kInCorner = 0.7f;
/// The toy drum in the bedroom's corner, which holds the rounds' balloons: its cell, and how far it stands from the
/// cell's middle into the corner, in halves of a cell.
inline constexpr glm::ivec2 kDrumCell{1, 4};
inline constexpr Vec2 kDrumShift{-0.55f, -0.55f};
/// Laid on the face of a wall, as thin as will not flicker against it.
inline constexpr float kPaperThickness = 0.04f;

/// What the rules take from the house as it is laid out; the menu's backdrop lays it out without them.
struct Build {
    GameManager& game;
    House& level;
    std::vector<Ref<Waypoint>>& patrolPoints;
    Object& root;
};

/// The places that the map's letters mark, gathered as it is laid out.
struct MapMarks {
    std::vector<Ref<Object>> keys, firstKey, starts, wakes, ends, wayMarks;
};

// house_map.cpp
/// Lays out the map's walls, furniture, doors and marked places; the doors work only with `rules`.
kit::TextMap layHouse(Object& house, MapMarks& marks, Build* rules);
/// Whether the map has a wall at a column and row; none outside it.
bool isWallCell(int column, int row);
/// The middle of a cell's floor, in the map's columns and rows.
Vec3 cellFloor(Vec2 cell, const kit::TextMap& map);
/// A point of the floor in the map's columns and rows, each cell's middle on whole numbers.
Vec2 cellAt(Vec3 at);
/// A letter of the map that `build` makes, given the middle of its cell.
kit::MapSymbol builtBy(std::function<void(Object&, Vec3)> build);

// rooms.cpp
/// The room that a point of the map lies in, in its columns and rows.
std::optional<Room> roomOfCell(Vec2 cell);
/// Papers the faces of the walls round each room; a doorway is left as it is.
void paperRooms(Object& rooms, const kit::TextMap& map);
/// The floor of the whole house, its rugs, and each room's own floor over them.
void layFloors(Object& rooms, const kit::TextMap& map);
/// The ceiling over the whole house, and each room's own under it.
void hangCeiling(Object& rooms, const kit::TextMap& map);

// doors.cpp
/// Adds the map's doors to its legend: working ones, and the way out, with `rules`; bare doorways without.
void addDoorSymbols(std::multimap<char, kit::MapSymbol>& legend, Build* rules);

// furnishings.cpp
/// A wardrobe that hides the player, with the mark that bids them hide in it.
void addWardrobe(Object& parent, Vec3 at, float yaw);
/// Lays out the pieces that give each room its own look.
void furnish(Object& house, const kit::TextMap& map);

// keepsakes.cpp
/// The key, which the round's start lays at its place.
Item& addKey(Object& parent);
/// The balloons by the bedroom's drum, one for every round escaped.
void tieRoundBalloons(Object& house, const kit::TextMap& map);

// lamps.cpp
/// The lamps of the house and the light that each throws; gives their materials to the lights, to be dimmed together.
void hangLamps(Object& house, const kit::TextMap& map, HouseLights& lights);

// night.cpp
/// The sky and the night in the house, with the lights that darken it round by round.
HouseLights& bringNight(Object& house);

}  // namespace funfair::houseescape
