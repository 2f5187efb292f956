#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "games/stealth/houseescape/content/parts.h"
#include "kit/places/fairground.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"

namespace funfair::houseescape {
namespace {

namespace props = kit::props;

/// The night that the windows show.
const Colour kNightGlass = Colour::hex(0x26327a);
/// How far either side of the path out the garden's lamp posts stand, and how far down it.
constexpr float kGardenLampAside = 2.5f;
constexpr float kGardenLampOut = 7;

/// The countryside round the house at night, and its garden, with a path lit from the way out at `wayOut`.
void plantGarden(Object& house, Vec3 wayOut) {
    kit::countryside(house, kit::Land::Autumn, 30);
    Object& garden = kit::scenery(house);
    const Vec3 trees[] = {{-20, 0, -18}, {-12, 0, -24}, {14, 0, -17}, {21, 0, -6},
                          {-21, 0, 4},   {19, 0, 14},   {-15, 0, 18}};
    for (const Vec3& at : trees) kit::prop(garden, props::pine, {.at = at, .scale = 1.6f});
    // The lamp posts stand either side of the path out, far enough down it and apart that the ending, which walks
    // out along it, frames them in the view and never comes up against one.
    for (const float x : {-kGardenLampAside, kGardenLampAside}) {
        kit::prop(garden, props::lampPost, {.at = {wayOut.x + x, 0, wayOut.z - kGardenLampOut}});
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
