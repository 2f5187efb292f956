/*
 * Turns a table of text maps into playable arenas. Each entry's letters are laid out first, as
 * cover and spawn marks, and the size of that layout then fixes the floor, the fence, the
 * invisible walls and the billboards. Everything solid goes on the ground layer, which is the one
 * the bots' feelers look for. The spawn and billboard points end up in a MapMarks component for
 * the game to read. The menu card takes a shorter path, with the first arena's cover and
 * surroundings alone.
 */
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "games/action/battle_knife/content/parts.h"
#include "kit/places/places.h"

namespace funfair::battle_knife {
namespace {

namespace props = kit::props;
using kit::Land;
using kit::Mood;
using kit::Pattern;

constexpr float kCell = 2.2f;
constexpr float kWallHeight = 3;
/// Billboards stand this far beyond the far fence.
constexpr float kBillboardGap = 4;
constexpr float kBillboardSpread = 8;

// One letter of a map and the prop it stands for. The prop is held by reference, so it has to
// outlive the table.
struct Cover {
    char symbol;
    const kit::Prop& kind;
    Colour colour;
};

struct Arena {
    Land land;
    Mood mood;
    Pattern pattern;
    std::optional<Colour> floor;
    kit::FenceStyle fence;
    /// What the letters of the map stand for, besides 'S' for a spawn point and '#' for a hedge.
    std::vector<Cover> cover;
    /// Seen from above, with +z at the top.
    std::string_view map;
};

// clang-format off
const Arena kArenas[] = {
    {Land::Meadow, Mood::Day, Pattern::Stripes, {}, kit::FenceStyle::Pickets,
     {{'h', props::hayBale, palette::sun}, {'b', props::barrel, palette::blue}}, R"(
        ...........
        ..S.....S..
        ...........
        ....h.h....
        ...........
        .b.......b.
        .....S.....
        .b.......b.
        ...........
        ....h.h....
        ...........
        ..S.....S..
        ...........)"},
    {Land::Autumn, Mood::Sunset, Pattern::Planks, {}, kit::FenceStyle::Rails,
     {{'p', props::pumpkin, palette::orange}, {'c', props::crate, palette::violet}}, R"(
        ...........
        .S...p...S.
        ...........
        ..cc...cc..
        ...........
        S.........S
        .....p.....
        ...........
        ..cc...cc..
        ...........
        .S.......S.
        ...........
        ...........)"},
    {Land::Beach, Mood::Day, Pattern::Rays, {}, kit::FenceStyle::Rope,
     {{'o', props::ball, palette::coral}, {'b', props::barrel, palette::sky}}, R"(
        ...........
        .S...S...S.
        ...........
        ...o...o...
        .b.......b.
        ...........
        S....o....S
        ...........
        .b.......b.
        ...o...o...
        ...........
        ..S.....S..
        ...........)"},
    {Land::Snow, Mood::Day, Pattern::Tiles, {}, kit::FenceStyle::Bumper,
     {{'s', props::snowman, palette::coral}, {'x', props::present, palette::leaf}}, R"(
        ...........
        .S...S...S.
        ...........
        ..x.....x..
        ....###....
        S....s....S
        ...........
        ....###....
        ..x.....x..
        ...........
        .S...s...S.
        ...........
        .....S.....)"},
    {Land::Sweets, Mood::Night, Pattern::Dots, {}, kit::FenceStyle::Bumper,
     {{'t', props::toadstool, palette::coral}, {'k', props::cupcake, palette::pink}}, R"(
        ...........
        .S...S...S.
        ...........
        ..k..t..k..
        ...........
        S....t....S
        ...........
        ..k..t..k..
        ...........
        .S...S...S.
        ...........
        ...k.S.k...
        ...........)"},
    {Land::Meadow, Mood::Sunset, Pattern::Checks, palette::sand, kit::FenceStyle::Hedge,
     {{'c', props::crate, palette::orange}, {'b', props::barrel, palette::coral}}, R"(
        ...........
        .S...S...S.
        ...........
        .##.....##.
        ...........
        S...c.c...S
        .....b.....
        ....c.c...S
        ...........
        .##.....##.
        ...........
        .S...S...S.
        ...........)"},
};
// clang-format on

/// Fills its cell, and stands tall enough for a bot to see it coming.
kit::MapSymbol symbolOf(const Cover& cover) {
    constexpr float kWidest = 0.95f * kCell;
    // Must stay above kFeelerHeight in bot.cpp, which is 1: a bot's ray would pass over anything
    // lower, and the bot would walk into it.
    constexpr float kLowest = 1.3f;
    constexpr float kTallest = 1.8f;
    const Vec3 size = kit::propBounds(cover.kind).size();
    // The height floor is applied last, so it wins over the width limit. A prop 1 wide and 1 high
    // gets min(2.09, 1.8) = 1.8. One 2 wide and 0.5 high would get 1.045 by width, but is raised
    // to 1.3 / 0.5 = 2.6 and so spills out of its cell.
    const float scale = std::max(std::min(kWidest / std::max(size.x, size.z), kTallest / size.y), kLowest / size.y);
    return kit::symbols::prop(
        cover.kind, {.yaw = 180, .scale = scale, .colour = cover.colour, .solid = true, .layer = kGroundLayer});
}

/// Keeps everyone in, and turns the bots back before they reach the fence.
void addWalls(Object& level, Vec2 size) {
    Object& walls = level.addChild("Walls");
    walls.setLayer(kGroundLayer);
    const Vec2 half = size / 2.0f;
    // Each box is 1 thick and centred half a unit outside the edge, so its inner face lies on the
    // edge itself. The extra 2 in length closes the corners: on a floor 24 wide the side walls
    // fill 12 to 13, and the end walls reach from -13 to 13.
    for (const float side : {-1.0f, 1.0f}) {
        walls.add<BoxCollider>(
            {.size = {1, kWallHeight, size.y + 2}, .centre = {side * (half.x + 0.5f), kWallHeight / 2, 0}});
        walls.add<BoxCollider>(
            {.size = {size.x + 2, kWallHeight, 1}, .centre = {0, kWallHeight / 2, side * (half.y + 0.5f)}});
    }
}

// Builds the cover and returns the map, whose size and marks the callers need for the rest. The
// hedge's height of 1.5 also keeps it in the way of the bots' feelers.
kit::TextMap layOutArena(Object& level, const Arena& arena) {
    std::multimap<char, kit::MapSymbol> legend{
        {'S', kit::symbols::mark("Spawn")},
        {'#',
         kit::symbols::wall({.size = {kCell, 1.5f, 0.9f}, .style = kit::WallStyle::Hedge, .layer = kGroundLayer})}};
    // A multimap keeps both entries for a repeated key, so a cover letter must not be 'S' or '#':
    // it would join the built-in meaning rather than replace it.
    for (const Cover& cover : arena.cover) legend.emplace(cover.symbol, symbolOf(cover));
    Object& still = kit::scenery(level, "Cover");
    return kit::layOut(still, arena.map, {.cell = kCell, .legend = std::move(legend)});
}

Object& addBackdrop(Object& level, const Arena& arena, Vec2 size) {
    Object& place = kit::fairground(level, {.size = size,
                                            .mood = arena.mood,
                                            .land = arena.land,
                                            .pattern = arena.pattern,
                                            .colour = arena.floor,
                                            .fence = arena.fence,
                                            .solid = true,
                                            .layer = kGroundLayer});
    place.getInChildren<Environment>()->sun.shadowDistance = 40;
    return place;
}

void buildArena(Object& root, const Arena& arena) {
    root.name = "Arena";
    // Comes first, as the backdrop, the walls and the points are all measured from the map's size.
    const kit::TextMap map = layOutArena(root, arena);
    addBackdrop(root, arena, map.size);
    addWalls(root, map.size);

    auto& holder = root.addChild("Points").add<MapMarks>();
    holder.size = map.size;
    Object& points = holder.object().addChild("Marks");
    for (const Ref<Object>& spawn : map.marks("Spawn")) {
        spawn->setParent(points);
        holder.spawnPoints.push_back(spawn);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The floor is centred on the origin, so half its depth is the far edge: a depth of 28
        // puts the billboards at z = 18, 8 to either side.
        const Vec3 at(side * kBillboardSpread, 0, map.size.y / 2 + kBillboardGap);
        holder.billboardPoints.emplace_back(points.addChild("Billboard", {.at = at}));
    }
}

}  // namespace

std::vector<Template> arenas() {
    std::vector<Template> all;
    // Nothing is built here; each template builds its arena when it is run. It holds a reference
    // into kArenas, which is sound because the table is static: a reference to a local copy would
    // dangle. The order of the table is the order of the levels.
    for (const Arena& arena : kArenas) all.emplace_back([&arena](Object& root) { buildArena(root, arena); });
    return all;
}

// Leaves out the walls and the MapMarks, as no one walks or spawns on the card.
void buildArenaBackdrop(Object& parent) {
    Object& level = parent.addChild("Arena");
    const kit::TextMap map = layOutArena(level, kArenas[0]);
    addBackdrop(level, kArenas[0], map.size);
}

}  // namespace funfair::battle_knife
