#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "games/stealth/houseescape/content/parts.h"
#include "kit/places/fairground.h"
#include "kit/places/floor.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "kit/places/spans.h"

namespace funfair::houseescape {
namespace {

namespace props = kit::props;

/// The night that the windows show.
const Colour kNightGlass = Colour::hex(0x26327a);
/// The lamplight that the windows show from the garden.
const Colour kLitGlass = Colour::hex(0xffd77a);
/// How far either side of the path out the garden's lamp posts stand, and how far down it.
constexpr float kGardenLampAside = 2.5f;
constexpr float kGardenLampOut = 7;
/// How high on the lamp posts the strings of lights between them hang.
constexpr float kLightsHeight = 3.5f;
/// The path out through the garden: how wide, and how far it runs from the door.
constexpr float kPathWidth = 2.2f;
constexpr float kPathLength = 30;
/// The garden's fence, across the path this far from the door, with a gate as wide as the path left open in it, and
/// how far it reaches to either side.
constexpr float kFenceOut = 13;
constexpr float kFenceReach = 15;

/// The path out, a band of cobbles from the door into the night, with flowers along its edges.
void layPath(Object& garden, Vec3 wayOut) {
    kit::floor(garden, {.at = {wayOut.x, 0.015f, wayOut.z - kPathLength / 2},
                        .size = {kPathWidth, kPathLength},
                        .pattern = kit::Pattern::Cobbles,
                        .colour = palette::sand,
                        .cell = 0.6f});
    const Colour blooms[] = {palette::pink, palette::sun, palette::coral, palette::violet};
    for (int i = 0; i < 4; ++i) {
        const float out = 3.2f + 2.3f * static_cast<float>(i);
        for (const float side : {-1.0f, 1.0f}) {
            kit::prop(garden, props::flowers,
                      {.at = {wayOut.x + side * (kPathWidth / 2 + 0.5f), 0, wayOut.z - out},
                       .scale = 0.8f,
                       .colour = blooms[(i + (side > 0 ? 1 : 0)) % 4]});
        }
    }
}

/// Lit windows in the house's front wall either side of the door, and bushes under them, for a house seen from its
/// garden at night.
void dressTheFront(Object& garden, Vec3 wayOut) {
    for (const float x : {-5.0f, 4.5f}) {
        kit::prop(garden, props::window,
                  {.at = {wayOut.x + x, 0.8f, wayOut.z + kCell / 2}, .yaw = 180, .colour = kLitGlass, .glow = 0.6f});
    }
    for (const float x : {-6.5f, -4.0f, 3.0f, 5.5f, 9.0f}) {
        kit::prop(garden, props::bush, {.at = {wayOut.x + x, 0, wayOut.z + 0.2f}, .scale = 1.1f});
    }
}

/// The garden's picket fence across the path, its gate open.
void fenceGarden(Object& garden, Vec3 wayOut) {
    const float z = wayOut.z - kFenceOut;
    const float gate = kPathWidth / 2 + 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 from{wayOut.x + side * gate, 0, z};
        const Vec3 to{wayOut.x + side * kFenceReach, 0, z};
        kit::fence(garden, from, to, {.colour = palette::cream});
    }
}

/// The countryside round the house at night, and its garden, with a path lit from the way out at `wayOut`.
void plantGarden(Object& house, Vec3 wayOut) {
    kit::countryside(house, kit::Land::Autumn, 30);
    Object& garden = kit::scenery(house);
    layPath(garden, wayOut);
    dressTheFront(garden, wayOut);
    fenceGarden(garden, wayOut);
    const Vec3 trees[] = {{-20, 0, -18}, {-12, 0, -24}, {14, 0, -17}, {21, 0, -6},
                          {-21, 0, 4},   {19, 0, 14},   {-15, 0, 18}};
    for (const Vec3& at : trees) kit::prop(garden, props::pine, {.at = at, .scale = 1.6f});
    // Round trees in the garden and beyond its fence, either side of the path and well off it, in the fair's leaf
    // green and blossom pink, so that the way out runs between them into the night.
    struct Planted {
        const kit::Prop* kind;
        Vec2 at;
        float scale;
    };
    const Planted planted[] = {{&props::tree, {-6.5f, 5}, 1.3f},       {&props::fruitTree, {7, 4.5f}, 1.2f},
                               {&props::tree, {-10, 10}, 1.5f},        {&props::tree, {11, 9.5f}, 1.4f},
                               {&props::fruitTree, {-5.5f, 18}, 1.5f}, {&props::tree, {6, 19}, 1.6f},
                               {&props::tree, {-13, 21}, 1.7f},        {&props::fruitTree, {13.5f, 22}, 1.6f}};
    for (const Planted& tree : planted) {
        kit::prop(garden, *tree.kind,
                  {.at = {wayOut.x + tree.at.x, 0, wayOut.z - tree.at.y},
                   .scale = tree.scale,
                   .colour = tree.kind == &props::fruitTree ? palette::pink : palette::leaf});
    }
    // The lamp posts stand either side of the path out, far enough down it and apart that the ending, which walks
    // out along it, frames them in the view and never comes up against one; a second pair lights it on past the gate.
    // Strings of lights hang from each lamp post to the next along the path.
    for (const float x : {-kGardenLampAside, kGardenLampAside}) {
        for (const float out : {kGardenLampOut, kFenceOut + 4}) {
            kit::prop(garden, props::lampPost, {.at = {wayOut.x + x, 0, wayOut.z - out}});
        }
        kit::fairyLights(garden, {wayOut.x + x, kLightsHeight, wayOut.z - kGardenLampOut},
                         {wayOut.x + x, kLightsHeight, wayOut.z - kFenceOut - 4});
    }
    kit::prop(
        garden, props::pumpkin,
        {.at = {wayOut.x + kGardenLampAside + 0.8f, 0, wayOut.z - kGardenLampOut + 0.6f}, .colour = palette::orange});
}

/// The windows on the house's front wall, onto the night, and the pictures across from them on its back wall.
void hangWindows(Object& house) {
    for (const float x : {-7.5f, 7.5f}) {
        // Solid, so that nobody walks into their sills and frames.
        kit::prop(house, props::window, {.at = {x, 1.5f, 11.2f}, .yaw = 180, .colour = kNightGlass, .solid = true});
        kit::prop(house, props::picture, {.at = {x, 1.7f, -8.7f}, .yaw = 0, .solid = true});
    }
}

/// The floor inside, a porch and a garden at night around, with a path lit from the way out at `wayOut`.
void surround(Object& house, const kit::TextMap& map, Vec3 wayOut) {
    // The rooms' papers, floors, rugs and ceiling stand still, and are drawn together.
    Object& rooms = kit::scenery(house, "Rooms");
    paperRooms(rooms, map);
    furnish(house, map);
    tieRoundBalloons(house, map);
    layFloors(rooms, map);
    hangCeiling(rooms, map);
    HouseLights& lights = bringNight(house);
    hangLamps(house, map, lights);
    plantGarden(house, wayOut);
    hangWindows(house);
}

}  // namespace

House& addHouse(Object& root, GameManager& game, std::vector<Ref<Waypoint>>& patrolPoints) {
    Object& house = root.addChild("House");
    auto& level = house.add<House>();
    Build rules{game, level, patrolPoints, root};
    level.mainKey = addKey(house);
    MapMarks marks;
    const kit::TextMap map = layHouse(house, marks, &rules);
    // The ground, for the walkers to stand on.
    house.add<BoxCollider>({.size = {map.size.x + 20, 1, map.size.y + 20}, .centre = {0, -0.5f, 0}});
    house.add<NavSurface>(NavSurface::Options{
        .radius = 0.4f, .layers = ~LayerMask{Layer(kDoorLayer), Layer(kItemLayer), Layer(kPlayerLayer)}});
    surround(house, map, marks.ends.front()->localPosition());

    level.startSpot = marks.starts.front();
    level.wakeSpot = marks.wakes.front();
    level.escapeSpot = marks.ends.front();
    // Out of the door, the ending looks away from the house, into the garden and the night.
    level.escapeSpot->setEuler({0, 180, 0});
    level.keySpots = marks.firstKey;
    level.keySpots.insert(level.keySpots.end(), marks.keys.begin(), marks.keys.end());
    level.mainKey->object().setPosition(level.keySpots.front()->position());
    for (const Ref<Object>& mark : marks.wayMarks) {
        patrolPoints.emplace_back(mark->add<Waypoint>());
    }
    // Gathered once: the HUD asks after them every frame.
    for (const Ref<MeshRenderer>& board : house.getAllInChildren<MeshRenderer>()) {
        if (board->object().name == "RoomPlaqueBack") level.plaqueBacks.push_back(board);
        if (board->object().name == "ExitSignBoard") level.exitBoard = board;
    }
    return level;
}

void buildHouseBackdrop(Object& root) {
    Object& house = root.addChild("House");
    MapMarks marks;
    const kit::TextMap map = layHouse(house, marks, nullptr);
    surround(house, map, marks.ends.front()->localPosition());
}

}  // namespace funfair::houseescape
