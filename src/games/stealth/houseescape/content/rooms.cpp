#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "kit/mesh/model.h"
#include "kit/places/floor.h"
#include "kit/places/wall.h"

namespace funfair::houseescape {
namespace {

/// How high the tiles and the panels come up the walls, and how far out from the paper they stand: further than the
/// paper's own skirting board, whose face they would otherwise share and flicker against in grainy specks.
constexpr float kFootHeight = 1.2f;
constexpr float kFootDepth = 0.08f;
constexpr float kTile = 0.3f;
constexpr float kRailHeight = 0.95f;

/// A deeper shade of the room's paper, lower than the tiles and panels, under a wooden rail that stands out a little
/// further.
void describeRail(kit::Model& m, float width, Colour paper) {
    m.block({width, kRailHeight, kFootDepth}, paper.mixed(palette::ink, 0.22f), 0).at(0, 0, kFootDepth / 2);
    m.block({width, 0.07f, kFootDepth + 0.04f}, palette::wood.lighter(0.15f), 0.02f)
        .at(0, kRailHeight - 0.035f, (kFootDepth + 0.04f) / 2);
}

/// White tiles with grey lines between them, which show how near a wall is from across the kitchen and close up.
void describeTiles(kit::Model& m, float width) {
    m.block({width, kFootHeight, kFootDepth}, Colour::hex(0xf4f8f6), 0).at(0, 0, kFootDepth / 2);
    const Colour grout = Colour::hex(0x9fb3b8);
    const int across = std::max(1, static_cast<int>(std::round(width / kTile)));
    const float step = width / static_cast<float>(across);
    for (int i = 1; i < across; ++i) {
        m.block({0.02f, kFootHeight, 0.01f}, grout, 0)
            .at(-width / 2 + step * static_cast<float>(i), 0, kFootDepth + 0.005f);
    }
    for (int row = 1; row * kTile < kFootHeight; ++row) {
        m.block({width, 0.02f, 0.01f}, grout, 0).at(0, kTile * static_cast<float>(row), kFootDepth + 0.005f);
    }
    // A band of the room's green along their top.
    m.block({width, 0.08f, kFootDepth + 0.03f}, Colour::hex(0x5fbf9a), 0)
        .at(0, kFootHeight - 0.04f, (kFootDepth + 0.03f) / 2);
}

/// Wooden panels under a rail, as a hall's.
void describePanels(kit::Model& m, float width) {
    const Colour wood = Colour::hex(0xb98256);
    m.block({width, kFootHeight, kFootDepth}, wood, 0).at(0, 0, kFootDepth / 2);
    // Raised panels, each a little lighter than the boards round it.
    const int panels = std::max(1, static_cast<int>(std::round(width / 0.8f)));
    const float step = width / static_cast<float>(panels);
    m.block({step - 0.16f, kFootHeight - 0.36f, 0.03f}, wood.lighter(0.18f), 0.02f)
        .at(-width / 2 + step / 2, 0.16f, kFootDepth + 0.01f)
        .repeated(panels, {.at = {step, 0, 0}});
    m.block({width, 0.07f, kFootDepth + 0.05f}, wood.mixed(palette::ink, 0.25f), 0.02f)
        .at(0, kFootHeight - 0.035f, (kFootDepth + 0.05f) / 2);
}

/// The lower part of a wall `width` long, its back at z = 0 and its face towards +z: tiles, panels, or a rail over a
/// deeper shade of the paper.
MeshPtr wallFoot(WallFoot foot, float width, Colour paper) {
    return kit::model(fmt::format("House wall foot {} {:.2f} {:.2f} {:.2f} {:.2f}", static_cast<int>(foot), width,
                                  paper.r, paper.g, paper.b),
                      [foot, width, paper](kit::Model& m) {
                          if (foot == WallFoot::Rail) return describeRail(m, width, paper);
                          if (foot == WallFoot::Tiles) return describeTiles(m, width);
                          describePanels(m, width);
                      });
}

/// A string of bunting along the top of a wall `width` long, its back at z = 0 and its flags towards +z: little
/// pennants in the fair's colours, sagging a little between the ends, high over the doors and the eye.
constexpr float kBuntingHeight = 2.82f;
constexpr float kBuntingSag = 0.1f;
constexpr float kPennant = 0.3f;
MeshPtr bunting(float width) {
    return kit::model(fmt::format("House bunting {:.2f}", width), [width](kit::Model& m) {
        const std::array colours{palette::coral, palette::sun,    palette::sky,   palette::grass,
                                 palette::pink,  palette::violet, palette::orange};
        const int count = std::max(2, static_cast<int>(std::round(width / 0.36f)));
        const float step = width / static_cast<float>(count);
        const auto sag = [&](float x) {
            const float across = 2 * x / width;
            return kBuntingHeight - kBuntingSag * (1 - across * across);
        };
        for (int i = 0; i < count; ++i) {
            const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
            // Each pennant points down from the string, flat against the wall.
            m.cone(kPennant * 0.42f, kPennant, colours[static_cast<std::size_t>(i) % colours.size()], 0, 0.01f)
                .scaled(1, 1, 0.12f)
                .turned(180, 0, 0)
                .at(x, sag(x) + 0.01f, 0.03f);
            m.block({step, 0.02f, 0.02f}, palette::cream, 0).at(x, sag(x) - 0.01f + 0.01f, 0.03f);
        }
    });
}

/// The middle of a room's floor.
Vec3 roomMiddle(const Room& room, const kit::TextMap& map) {
    return cellFloor(Vec2(room.left + room.right, room.top + room.bottom) / 2.0f, map);
}

/// How far a room's floor reaches along x and z.
Vec2 roomSize(const Room& room) {
    return Vec2(room.right - room.left + 1, room.bottom - room.top + 1) * kCell;
}

/// Papers the face of a wall of a room, from `at` as far as `size`, and hangs on it what the room has along its foot
/// and its top.
void paperWall(Object& rooms, const Room& room, const kit::TextMap& map, Vec3 at, Vec3 size) {
    kit::wall(rooms, {.at = at, .size = size, .colour = room.paper, .solid = false});
    if (room.foot == WallFoot::Paper && room.wallTop == WallTop::Plain) return;
    // Out from the paper towards the room, whichever way the wall faces.
    const bool alongX = size.x > size.z;
    const Vec3 inwards = alongX ? Vec3(0, 0, at.z > roomMiddle(room, map).z ? -1.0f : 1.0f)
                                : Vec3(at.x > roomMiddle(room, map).x ? -1.0f : 1.0f, 0, 0);
    const Pose onPaper{.at = at + inwards * (kPaperThickness / 2),
                       .turn = {0, alongX ? (inwards.z > 0 ? 0.0f : 180.0f) : (inwards.x > 0 ? 90.0f : 270.0f), 0}};
    const float width = alongX ? size.x : size.z;
    if (room.foot != WallFoot::Paper) kit::place(rooms, "Wall foot", wallFoot(room.foot, width, room.paper), onPaper);
    if (room.wallTop == WallTop::Bunting) kit::place(rooms, "Bunting", bunting(width), onPaper);
}

}  // namespace

void paperRooms(Object& rooms, const kit::TextMap& map) {
    const auto middle = [&](int column, int row) { return cellFloor(Vec2(column, row), map); };
    const float half = kCell / 2 - kPaperThickness / 2;
    for (const Room& room : kRooms) {
        const auto paper = [&](Vec3 at, Vec3 size) { paperWall(rooms, room, map, at, size); };
        for (int column = room.left; column <= room.right; ++column) {
            if (isWallCell(column, room.top - 1))
                paper(middle(column, room.top) + Vec3(0, 0, half), {kCell, kWallHeight, kPaperThickness});
            if (isWallCell(column, room.bottom + 1))
                paper(middle(column, room.bottom) - Vec3(0, 0, half), {kCell, kWallHeight, kPaperThickness});
        }
        for (int row = room.top; row <= room.bottom; ++row) {
            if (isWallCell(room.left - 1, row))
                paper(middle(room.left, row) - Vec3(half, 0, 0), {kPaperThickness, kWallHeight, kCell});
            if (isWallCell(room.right + 1, row))
                paper(middle(room.right, row) + Vec3(half, 0, 0), {kPaperThickness, kWallHeight, kCell});
        }
    }
    // The sides of each doorway's niche are its slopes, in the paper of the room that they open on.
}

/// Over the boards of the whole house, which are grooved, and under the rugs.
constexpr float kRoomFloorHeight = 0.02f;
constexpr float kRugHeight = 0.03f;

void layFloors(Object& rooms, const kit::TextMap& map) {
    kit::floor(rooms, {.at = {0, 0.01f, 0},
                       .size = map.size,
                       .pattern = kit::Pattern::Planks,
                       .colour = Colour::hex(0xc99a6b),
                       .cell = 1.5f});
    kit::rug(rooms, {-8.75f, kRugHeight, 6.25f}, {6, 6}, palette::violet, false);
    kit::rug(rooms, {6.25f, kRugHeight, 6.25f}, {8, 6}, palette::sky, false);
    kit::rug(rooms, {-7.5f, kRugHeight, -6.25f}, {10, 5}, palette::coral, false);
    // Each room's own floor, over the boards under the doorways and under its rug.
    for (const Room& room : kRooms) {
        const Vec2 size = roomSize(room);
        const Vec2 corner(static_cast<float>(room.left) * kCell - map.size.x / 2,
                          map.size.y / 2 - static_cast<float>(room.top) * kCell);
        kit::floor(rooms, {.at = {corner.x + size.x / 2, kRoomFloorHeight, corner.y - size.y / 2},
                           .size = size,
                           .pattern = room.floor.pattern,
                           .colour = room.floor.colour,
                           .second = room.floor.second,
                           .cell = room.floor.cell});
    }
}

/// The ceiling over the walls and doorways, and how far each room's own hangs under it: a hair, over the glow round
/// each lamp.
const Colour kCeiling = Colour::hex(0xa89cc8);
constexpr float kRoomCeilingThickness = 0.005f;

void hangCeiling(Object& rooms, const kit::TextMap& map) {
    // A ceiling keeps the night sky out of the rooms. It casts no shadow, or the sun would leave them all in shade.
    // Under it each room's own, a pale shade of its paper, so that a room looks its own colour all round.
    const Vec2 size = map.size;
    Object& ceiling = kit::place(rooms, "Ceiling",
                                 kit::model(fmt::format("House ceiling {} {}", size.x, size.y),
                                            [&](kit::Model& m) {
                                                m.block({size.x, 0.2f, size.y}, kCeiling, 0);
                                                for (const Room& room : kRooms) {
                                                    const Vec2 across = roomSize(room);
                                                    const Vec3 middle = roomMiddle(room, map);
                                                    m.block({across.x, kRoomCeilingThickness, across.y},
                                                            room.paper.mixed(kCeiling, 0.45f), 0)
                                                        .at(middle.x, -kRoomCeilingThickness, middle.z);
                                                }
                                            }),
                                 {.at = {0, kWallHeight - 0.15f, 0}});
    ceiling.get<MeshRenderer>()->castsShadow = false;
}

/// The room that a point of the map lies in, in its columns and rows.
std::optional<Room> roomOfCell(Vec2 cell) {
    for (const Room& room : kRooms) {
        if (cell.x >= static_cast<float>(room.left) - 0.5f && cell.x <= static_cast<float>(room.right) + 0.5f &&
            cell.y >= static_cast<float>(room.top) - 0.5f && cell.y <= static_cast<float>(room.bottom) + 0.5f)
            return room;
    }
    return std::nullopt;
}

std::optional<Room> roomAt(Vec3 at) {
    return roomOfCell(cellAt(at));
}

std::optional<Room> roomStoodInAt(Vec3 at) {
    const Vec2 cell = cellAt(at);
    if (const std::optional<Room> room = roomOfCell(cell)) return room;
    // In a door's cell, out of the doorway itself: the room on that side, which the floor there runs on into.
    const Vec2 middle = glm::round(cell);
    const Vec2 off = cell - middle;
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
        const float along = glm::dot(off, axis);
        if (std::abs(along) * kCell <= kDoorwayDepth / 2) continue;
        if (const std::optional<Room> room = roomOfCell(middle + axis * (along > 0 ? 1.0f : -1.0f))) return room;
    }
    return std::nullopt;
}

}  // namespace funfair::houseescape
