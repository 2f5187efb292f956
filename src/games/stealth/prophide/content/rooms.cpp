#include <map>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "games/stealth/prophide/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"
#include "shell/util/clear_sight.h"

namespace funfair::prophide {
namespace {

namespace effects = kit::effects;
namespace props = kit::props;
using enum ZoneState;

/// The play area, about 60 across, with the player at the origin near its open side.
const Vec3 kMiddle(0, 0, 15);
constexpr Vec2 kSize{60, 60};
constexpr float kBackZ = 45;
/// How near the room's front the player may come.
constexpr float kFrontZ = -4;
/// The room's walls reach above every camera's picture: the start camera's, level at 1.5 with a 72-degree lens, meets
/// the far wall at about 40, and the seek spot's, at 26 looking down at the boss, at about 32.
constexpr float kRoomWallHeight = 44;
/// The papered wall behind the play area, where the boss's door is.
constexpr float kWallZ = kBackZ + 4;
/// The boss's door, in a partition just behind the play area.
constexpr float kGateZ = kBackZ + 0.8f;
constexpr float kZoneHeight = 3;
const Vec2 kZoneSize(10, 8);

/// Where the zones lie: three rows that widen away from the player, as the camera's view does, with a way down the
/// middle for the boss. Seen from the start, every zone is in view.
constexpr Vec2 kNearLeft{-9, 6.5f}, kNearRight{9, 6.5f}, kMidLeft{-12.5f, 19.5f}, kMidRight{12.5f, 19.5f},
    kFarLeft{-15, 32.5f}, kFarRight{15, 32.5f};

/// The sign floats over the far half of its zone, over its inner edge, towards the middle of the room where the camera
/// looks, so that from the start the near and middle rows of signs stay inside the screen.
constexpr float kSignInwards = 5.2f, kSignBack = 1.5f, kSignHeight = 2.6f;
constexpr float kPoolSignInwards = 3.5f, kPoolSignBack = 4.2f;
/// A far row's sign stands at the back of its zone, higher and further in, clear on the screen over the middle row's
/// sign in front of it, which from the start hid its lower half, and clear of the home button in the corner.
constexpr float kFarSignInwards = 7, kFarSignBack = 3.5f, kFarSignHeight = 3;

/// Of the tutorial's guide line.
constexpr int kDashes = 24;

struct Furnishing {
    const kit::Prop* prop;
    /// From the middle of the zone: x away from the middle of the room, y away from the player.
    Vec2 at;
    /// 180 faces the player; the others are mirrored with the zone.
    float yaw = 180;
    float scale = 1.3f;
};

struct ZoneSpot {
    ZoneState kind;
    Vec2 centre;
    Colour rug;
    std::vector<Furnishing> furniture;
};

struct Room {
    std::string path;
    /// 0 for the tutorial's room.
    int number;
    kit::Mood mood;
    kit::Pattern pattern;
    Colour floor, walls;
    int seed;
    /// A water jump of the tutorial's kind ends the first level's hide.
    bool tutorialWater;
    std::vector<ZoneSpot> zones;
};

// Each corner's furniture stands along its far side and its outer side, outside the rug, where it hides little of the
// rug from the camera. The pool's stands clear of where a body that climbs out of the water lands.
const std::vector<Furnishing> kPoolSide{{&props::parasol, {5.2f, 4.6f}, 180, 1},
                                        {&props::bucket, {-3.6f, 4.2f}, 180, 1},
                                        {&props::swimRing, {6.2f, -2.2f}, 200, 1}};
const std::vector<Furnishing> kBookCorner{
    {&props::bookcase, {-2.2f, 5.2f}}, {&props::bookcase, {2.2f, 5.2f}}, {&props::armchair, {6.6f, 1.5f}, 240}};
// Its inner far corner stays clear: in the tutorial's room the straight way from the player's start to the pool
// crosses it.
const std::vector<Furnishing> kToyCorner{
    {&props::toyBox, {1.8f, 5.1f}}, {&props::blockTower, {4.8f, 5}}, {&props::rocket, {6.6f, 1.2f}, 200, 1.1f}};
const std::vector<Furnishing> kBedroom{
    {&props::bed, {0, 6.4f}}, {&props::lamp, {-3.9f, 5.2f}}, {&props::drawers, {6.4f, 1.5f}, 270}};
const std::vector<Furnishing> kKitchen{
    {&props::fridge, {3.6f, 5.1f}}, {&props::cooker, {0.8f, 5.1f}}, {&props::table, {6.8f, 0}, 270, 1.1f}};
const std::vector<Furnishing> kGarden{{&props::pottedPlant, {-3, 4.9f}},
                                      {&props::pottedPlant, {3, 4.9f}},
                                      {&props::flowers, {0, 5}, 180, 1.6f},
                                      {&props::tree, {7, 3}, 180, 0.45f}};

const Room kRooms[] = {
    {"Map/MapTuttorial",
     0,
     kit::Mood::Indoors,
     kit::Pattern::Planks,
     Colour::hex(0xf0c58e),
     Colour::hex(0x9fdcf2),
     0,
     true,
     {{Zone1, kMidLeft, palette::sky, kPoolSide},
      {Zone2, kMidRight, palette::violet, kBookCorner},
      {Zone3, kNearLeft, palette::leaf, kToyCorner},
      {Zone4, kNearRight, palette::pink, kBedroom},
      {Zone5, kFarRight, palette::sun, kKitchen}}},
    {"Map/Map1",
     1,
     kit::Mood::Indoors,
     kit::Pattern::Checks,
     Colour::hex(0xf6d9a8),
     Colour::hex(0xf7b7c9),
     3,
     false,
     {{Zone2, kNearLeft, palette::sky, kBookCorner},
      {Zone1, kMidRight, palette::blue, kPoolSide},
      {Zone5, kNearRight, palette::sun, kKitchen},
      {Zone3, kMidLeft, palette::leaf, kToyCorner},
      {Zone4, kFarLeft, palette::pink, kBedroom},
      {Zone6, kFarRight, palette::grass, kGarden}}},
};

void addBox(Object& parent, Vec3 centre, Vec3 size) {
    parent.add<BoxCollider>({.size = size, .centre = centre});
}

/// The walls of the play area, and a floor for the navigation surface to stand on. The front wall stands short of the
/// room's own, so that the camera, which keeps at least its distance behind the player, stays in the room.
void addBounds(Object& walkable) {
    constexpr float kThick = 1;
    addBox(walkable, kMiddle - Vec3(0, 0.5f, 0), {kSize.x, 1, kSize.y});
    const float depth = kBackZ - kFrontZ;
    for (const float side : {-1.0f, 1.0f}) {
        addBox(walkable, {side * (kSize.x + kThick) / 2, 1.5f, kFrontZ + depth / 2}, {kThick, 3, depth});
    }
    addBox(walkable, {0, 1.5f, kBackZ + kThick / 2}, {kSize.x, 3, kThick});
    addBox(walkable, {0, 1.5f, kFrontZ - kThick / 2}, {kSize.x, 3, kThick});
}

void dress(Object& look, Object& walkable, const ZoneSpot& spot, const std::vector<ItemKind>& items) {
    const float out = spot.centre.x < 0 ? -1 : 1;
    for (const Furnishing& piece : spot.furniture) {
        kit::prop(walkable, *piece.prop,
                  {.at = ground(spot.centre + Vec2(out * piece.at.x, piece.at.y)),
                   .yaw = 180 + out * (piece.yaw - 180),
                   .scale = piece.scale,
                   .solid = true,
                   .layer = Layer(kGroundLayer)})
            .add<SeeThrough>()
            // Nothing hides in the furniture: a toy under a parasol's canopy or against a shelf is hidden by it.
            .hiding = SeeThrough::Hiding::WhenBetweenOrWithin;
    }
    if (spot.kind != Zone1) kit::rug(look, ground(spot.centre), kZoneSize, spot.rug, false);
    std::vector<Sprite> icons;
    for (const ItemKind& item : items) {
        if (item.zone == spot.kind) icons.push_back(itemIcon(item));
    }
    // A pool's sign stands nearer, over its back rim: the close view on a player in the water, a room's side away
    // from the middle, shows no more than about five units to either side of the pool.
    const bool isFar = spot.centre.y == kFarLeft.y;
    const Vec2 signAt = spot.kind == Zone1 ? Vec2(-out * kPoolSignInwards, kPoolSignBack)
                        : isFar            ? Vec2(-out * kFarSignInwards, kFarSignBack)
                                           : Vec2(-out * kSignInwards, kSignBack);
    addSign(look, ground(spot.centre + signAt, isFar ? kFarSignHeight : kSignHeight), spot.kind, spot.rug, icons);
}

ZoneCollider& addZone(ItemMap& map, Object& look, Object& walkable, const ZoneSpot& spot, const Room& room) {
    const bool water = spot.kind == Zone1;
    const Vec2 size = water ? Vec2(2 * kPoolHalf) : kZoneSize;
    Object& object = map.object().addChild("Zone", {.at = ground(spot.centre)});
    object.add<BoxCollider>(
        {.size = {size.x, kZoneHeight, size.y}, .centre = {0, kZoneHeight / 2, 0}, .trigger = true});
    auto& zone = object.add<ZoneCollider>();
    zone.zoneState = spot.kind;
    zone.isOnJump = water;
    zone.landingPoint = addSpot(object, "Heart", {0, water ? kFloatLine : 0, 0});
    const Vec2 settle = water ? Vec2(1.4f) : size / 2.0f - Vec2(1);
    zone.minBound = addSpot(object, "Min", {-settle.x, 0, -settle.y});
    zone.maxBound = addSpot(object, "Max", {settle.x, 0, settle.y});
    if (water) addPool(map, look, walkable, zone, room.tutorialWater);
    dress(look, walkable, spot, room.number == 0 ? tutorialItems() : mapItems(room.number));
    return zone;
}

/// A papered partition across the back of the play area, with the door that the boss comes through.
void addGate(ItemMap& map, Object& look) {
    constexpr float kDoorScale = 2;
    constexpr float kDoorWidth = 2.3f * kDoorScale;
    constexpr float kPartition = 9;
    map.gateDoor = kit::doorway(look, {.at = {0, 0, kGateZ}, .yaw = 180, .scale = kDoorScale});
    for (const float side : {-1.0f, 1.0f}) {
        kit::wall(look, {.at = {side * (kDoorWidth + kPartition) / 2, 0, kGateZ},
                         .size = {kPartition, 6.5f, 0.6f},
                         .colour = palette::cream,
                         .solid = false});
    }
}

void addTutorialLine(ItemMap& map, Object& look, Vec3 target) {
    Object& object = look.addChild("TutLine");
    auto& line = object.add<TutorialLine>();
    line.lineRenderer = object.addChild("Line");
    // Dashes along z from 0 to 1, which the line stretches to its length.
    kit::place(*line.lineRenderer, "Dashes", kit::model("Guide dashes", [](kit::Model& m) {
        m.block({0.22f, 0.05f, 0.5f / kDashes}, palette::sun, 0)
            .at(0, 0, 0.25f / kDashes)
            .repeated(kDashes, {.at = {0, 0, 1.0f / kDashes}})
            .glowing();
    }));
    line.lineTarget = addSpot(object, "Target", target + Vec3(0, 1, 0));
    line.teddy = kit::prop(object, props::teddy, {.at = target + Vec3(0, 1.4f, 0), .scale = 0.8f});
    line.nearDistance = 6;
    map.tutorialLine = line;
}

void buildRoom(Object& root, const Room& room) {
    root.name = "Room";
    Object& look = root.addChild("Look");
    kit::playroom(look, {.at = kMiddle,
                         .size = kSize,
                         .mood = room.mood,
                         .pattern = room.pattern,
                         .floorColour = room.floor,
                         .wallColour = room.walls,
                         .wallHeight = kRoomWallHeight,
                         .allRound = true,
                         .seed = room.seed});
    auto& map = root.add<ItemMap>();
    Object& walkable = root.addChild("Walkable");
    walkable.setLayer(kGroundLayer);
    walkable.add<NavSurface>({.radius = 0.5f});
    addBounds(walkable);

    for (const ZoneSpot& spot : room.zones) map.hidingZones.push_back(addZone(map, look, walkable, spot, room));
    addGate(map, look);
    map.bossSpawn = addSpot(root, "BossSpawn", {0, 0, kWallZ - 1});
    map.bossSpot = addSpot(root, "BossIn", {0, 0, kBackZ - 5});
    map.bossStage = addSpot(root, "BossStage", {0, 0, 21});
    map.bossYaw = 180;
    map.bossShowCameraSpot = addSpot(root, "CameraAtGate", {0, 7, kBackZ - 14});
    map.seekCameraTurn = {12, 0, 0};
    map.seekCameraSpot = addSpot(root, "CameraOverRoom", {0, 26, 4});
    map.zMax = addSpot(root, "CameraNearest", {0, 0, -13});
    map.yMax = addSpot(root, "CameraHighest", {0, 14, 0});
    if (room.tutorialWater) addTutorialLine(map, look, map.hidingZones[0]->object().position());
}

}  // namespace

std::string zoneName(ZoneState kind) {
    static const std::map<ZoneState, std::string> kNames{{Zone1, "SPLASH POOL"}, {Zone2, "BOOK CORNER"},
                                                         {Zone3, "TOY CORNER"},  {Zone4, "BEDROOM"},
                                                         {Zone5, "KITCHEN"},     {Zone6, "GARDEN"}};
    const auto name = kNames.find(kind);
    return name == kNames.end() ? "" : name->second;
}

void addRooms() {
    for (const Room& room : kRooms) resources::addTemplate(room.path, [&room](Object& root) { buildRoom(root, room); });
}

}  // namespace funfair::prophide
