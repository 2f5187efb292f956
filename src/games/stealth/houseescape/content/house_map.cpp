#include "games/stealth/houseescape/content/house_map.h"

#include <string>
#include <string_view>

#include "kit/places/props.h"

namespace funfair::houseescape {
namespace {

namespace props = kit::props;
namespace symbols = kit::symbols;

/// Where the key lies over the floor until the round's start lays it down.
constexpr float kKeyHeight = 0.9f;
/// The living room's bookcase stands back against the wall on its right, clear of the way past it to the door below.
constexpr float kBookcaseOff = 0.8f;
/// The hall's table stands back against the wall below it, leaving no gap too narrow to pass that draws one in.
constexpr float kTableBack = 0.33f;
/// How far from the middle of its cell a thing stands back against a wall.
constexpr float kAgainstWall = 0.6f;

/// Seen from above, +z at the top. P wakes and starts, X is outside the exit E; k is the first round's key, between the
/// start and the door nearest both, which leads on to the way out, so that the first door tried is the right one; K the
/// others', in three rooms, so that round after round sends the player somewhere new, and none in the hall of the way
/// out nor on the way to it from the start, where the key found at once ended the round before the stalker ever came:
/// one in the bedroom, across it from its door to the hall, two in the living room, before its television, clear of
/// the sofa that hid the bookcase's corner from the door, and along its wall beyond the sofa, and one in the kitchen's
/// far corner, each in sight across its room once the door to it is passed, and none just past a door, where the
/// walk came on it under the view; H and h wardrobes against a wall above or below; c the bookcase, f the fridge,
/// o the cooker, l a lamp, p a plant; w the stalker's rounds; D doors across a passage along z, G one hung on its other
/// post, beside a wall; d and J doors across a passage along x, hung the one way round and the other.
constexpr std::string_view kHouse = R"(
    ############
    #b..H#Hl.wp#
    #.IK.#...K.#
    #.P..J..s.c#
    #.wk.#..wK.#
    ##D#######G#
    #...w.p#.o.#
    #......d.w.#
    #ht....#f.K#
    #####E######
         X      )";

kit::MapSymbol spot(Object& holder, std::vector<Ref<Object>>& into, std::string name, float height) {
    return builtBy([&holder, &into, name, height](Object&, Vec3 at) {
        into.emplace_back(holder.addChild(name, {.at = at + Vec3(0, height, 0)}));
    });
}

/// The walls and the furniture that stands in the map, and the wardrobes.
void addFurnitureSymbols(std::multimap<char, kit::MapSymbol>& legend) {
    // Cream where no room's paper covers it: the jambs round each door, and the house seen from outside. A doorway
    // then reads as a light frame round its door, whichever room it is seen from.
    const Colour wall = palette::cream;
    legend.insert({
        {'#', symbols::wall({.size = {0, kWallHeight, 0}, .colour = wall})},
        {'b', symbols::prop(props::bed, {.yaw = 90, .scale = 1.2f, .solid = true})},
        {'s', symbols::prop(props::sofa, {.yaw = 180, .scale = 1.2f, .solid = true})},
        {'c', symbols::prop(props::bookcase, {.at = {kBookcaseOff, 0, 0}, .yaw = 270, .scale = 1.2f, .solid = true})},
        {'t', symbols::prop(props::table, {.at = {0, 0, -kTableBack}, .scale = 1.2f, .solid = true})},
        // The kitchen's fridge stands back against the wall below it, its doors to the room.
        {'f', symbols::prop(props::fridge, {.at = {0, 0, -kAgainstWall}, .scale = 1.2f, .solid = true})},
        // Its cooker stands back against the wall across from it, so that the kitchen is known at a glance from its
        // door.
        {'o', symbols::prop(props::cooker, {.at = {0, 0, kAgainstWall}, .yaw = 180, .solid = true})},
        // A lamp and plants in the corners, so that no room stands bare.
        {'l', symbols::prop(props::lamp, {.at = {0, 0, kInCorner}, .solid = true})},
        {'p', symbols::prop(props::pottedPlant, {.at = {kInCorner, 0, kInCorner}, .solid = true})},
        {'H', builtBy([](Object& parent, Vec3 at) { addWardrobe(parent, at + Vec3(0, 0, 0.2f), 180); })},
        {'h', builtBy([](Object& parent, Vec3 at) { addWardrobe(parent, at - Vec3(0, 0, 0.2f), 0); })},
    });
}

/// The places that the map marks: where the player starts and wakes, the way out, the key's places and the stalker's
/// rounds.
void addSpotSymbols(std::multimap<char, kit::MapSymbol>& legend, Object& house, MapMarks& marks) {
    legend.insert({
        {'P', spot(house, marks.starts, "Start", 0.05f)},
        {'I', spot(house, marks.wakes, "Wake", 0.05f)},
        {'X', spot(house, marks.ends, "End", 0.05f)},
        {'k', spot(house, marks.firstKey, "KeySpot", kKeyHeight)},
        {'K', spot(house, marks.keys, "KeySpot", kKeyHeight)},
        {'w', spot(house, marks.wayMarks, "WayPoint", 0)},
    });
}

}  // namespace

kit::MapSymbol builtBy(std::function<void(Object&, Vec3)> build) {
    return {[build = std::move(build)](Object& parent, Vec3 at, Vec2) { build(parent, at); }};
}

kit::TextMap layHouse(Object& house, MapMarks& marks, Build* rules) {
    std::multimap<char, kit::MapSymbol> legend;
    addFurnitureSymbols(legend);
    addSpotSymbols(legend, house, marks);
    addDoorSymbols(legend, rules);
    return kit::layOut(house, kHouse, {.cell = kCell, .legend = legend});
}

bool isWallCell(int column, int row) {
    static const std::vector<std::string> rows = kit::mapRows(kHouse);
    return row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]) &&
           rows[row][column] == '#';
}

Vec2 cellAt(Vec3 at) {
    // Read off the map once: the HUD asks which room a point lies in several times a frame.
    static const Vec2 half = [] {
        const std::vector<std::string> rows = kit::mapRows(kHouse);
        return Vec2(static_cast<float>(rows.front().size()), static_cast<float>(rows.size())) * kCell / 2.0f;
    }();
    return {(at.x + half.x) / kCell - 0.5f, (half.y - at.z) / kCell - 0.5f};
}

Vec3 cellFloor(Vec2 cell, const kit::TextMap& map) {
    return {(cell.x + 0.5f) * kCell - map.size.x / 2, 0, map.size.y / 2 - (cell.y + 0.5f) * kCell};
}

}  // namespace funfair::houseescape
