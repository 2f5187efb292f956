#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "games/stealth/prophide/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"

namespace funfair::HN {
namespace {

namespace effects = kit::effects;
namespace props = kit::props;
using enum ZoneState;

/// The play area, about 60 across, with the player at the origin near its open side.
const Vec3 kMiddle(0, 0, 15);
constexpr Vec2 kSize{60, 60};
constexpr float kBackZ = 45;
/// The papered wall behind the play area, where the boss's door is.
constexpr float kWallZ = kBackZ + 4;
/// The boss's door, in a partition just behind the play area.
constexpr float kGateZ = kBackZ + 0.8f;
constexpr float kZoneHeight = 3;
const Vec2 kZoneSize(10, 8);

/// Of the tutorial's guide line.
constexpr int kDashes = 24;

struct Furnishing {
    const kit::Prop* prop;
    /// From the back middle of the zone.
    Vec2 at;
    float yaw = 180;
    float scale = 1.3f;
};

struct ZoneSpot {
    ZoneState kind;
    const char* sign;
    Vec2 centre;
    Colour rug;
    std::vector<Furnishing> furniture;
};

struct Room {
    std::string path;
    kit::Mood mood;
    kit::Pattern pattern;
    Colour floor, walls;
    int seed;
    /// A water jump of the tutorial's kind ends the first level's hide.
    bool tutorialWater;
    std::vector<ZoneSpot> zones;
};

const std::vector<Furnishing> kPoolSide{{&props::parasol, {3.6f, 0.2f}, 0, 1}, {&props::bucket, {-3.8f, -1}, 0, 1}};
const std::vector<Furnishing> kBookCorner{
    {&props::bookcase, {-2.2f, 0.8f}}, {&props::bookcase, {2.2f, 0.8f}}, {&props::armchair, {5.6f, -2}, 240}};
const std::vector<Furnishing> kToyCorner{
    {&props::toyBox, {0, 0.8f}}, {&props::blockTower, {-3.5f, 0.6f}}, {&props::rocket, {3.8f, 0.8f}, 200, 1.1f}};
const std::vector<Furnishing> kBedroom{
    {&props::bed, {0, 1.6f}}, {&props::lamp, {-3.6f, 0.6f}}, {&props::drawers, {3.8f, 0.8f}}};
const std::vector<Furnishing> kKitchen{
    {&props::fridge, {-3, 0.8f}}, {&props::cooker, {-0.6f, 0.8f}}, {&props::table, {3, -0.5f}, 180, 1.1f}};
const std::vector<Furnishing> kGarden{{&props::pottedPlant, {-3, 0.8f}},
                                      {&props::pottedPlant, {3, 0.8f}},
                                      {&props::flowers, {0, 0.8f}, 180, 1.6f},
                                      {&props::tree, {5.5f, 1.4f}, 180, 0.45f}};

const Room kRooms[] = {
    {"Map/MapTuttorial",
     kit::Mood::Indoors,
     kit::Pattern::Planks,
     Colour::hex(0xf0c58e),
     Colour::hex(0x9fdcf2),
     0,
     true,
     {{Zone1, "SPLASH POOL", {-19, 33}, palette::sky, kPoolSide},
      {Zone2, "BOOK CORNER", {19, 33}, palette::violet, kBookCorner},
      {Zone3, "TOY CORNER", {-19, 9}, palette::leaf, kToyCorner},
      {Zone4, "BEDTIME", {19, 9}, palette::pink, kBedroom},
      {Zone5, "KITCHEN", {19, -7}, palette::sun, kKitchen}}},
    {"Map/Map1",
     kit::Mood::Indoors,
     kit::Pattern::Checks,
     Colour::hex(0xf6d9a8),
     Colour::hex(0xf7b7c9),
     3,
     false,
     {{Zone2, "BOOK CORNER", {-19, 33}, palette::sky, kBookCorner},
      {Zone1, "SPLASH POOL", {19, 33}, palette::blue, kPoolSide},
      {Zone5, "KITCHEN", {-19, 9}, palette::sun, kKitchen},
      {Zone3, "TOY CORNER", {19, 9}, palette::leaf, kToyCorner},
      {Zone4, "BEDTIME", {-19, -7}, palette::pink, kBedroom},
      {Zone6, "GARDEN", {19, -7}, palette::grass, kGarden}}},
};

void addBox(Object& parent, Vec3 centre, Vec3 size) {
    parent.add<BoxCollider>({.size = size, .centre = centre});
}

/// The walls of the play area, and a floor for the navigation surface to stand on.
void addBounds(Object& walkable) {
    constexpr float kThick = 1;
    addBox(walkable, kMiddle - Vec3(0, 0.5f, 0), {kSize.x, 1, kSize.y});
    for (const float side : {-1.0f, 1.0f}) {
        addBox(walkable, kMiddle + Vec3(side * (kSize.x + kThick) / 2, 1.5f, 0), {kThick, 3, kSize.y});
        addBox(walkable, kMiddle + Vec3(0, 1.5f, side * (kSize.y + kThick) / 2), {kSize.x, 3, kThick});
    }
}

/// The furniture stands between the zone and its side wall, where it hides nothing from the camera.
void dress(Object& look, Object& walkable, const ZoneSpot& spot) {
    const float out = spot.centre.x < 0 ? -1 : 1;
    const float back = kZoneSize.x / 2 + 1;
    const float facing = out < 0 ? 90 : 270;
    for (const Furnishing& piece : spot.furniture) {
        const Vec2 at = spot.centre + Vec2(out * (back + piece.at.y), -out * piece.at.x);
        kit::prop(walkable, *piece.prop,
                  {.at = ground(at),
                   .yaw = facing + piece.yaw - 180,
                   .scale = piece.scale,
                   .solid = true,
                   .layer = Layer(kGroundLayer)});
    }
    if (spot.kind != Zone1) kit::rug(look, ground(spot.centre), kZoneSize, spot.rug, false);
    kit::worldText(look, spot.sign, {.at = ground(spot.centre + Vec2(out * back, 0), 4.2f), .size = 0.9f});
}

ZoneCollider& addZone(ItemMap& map, Object& look, Object& walkable, const ZoneSpot& spot, bool tutorialWater) {
    const bool water = spot.kind == Zone1;
    const Vec2 size = water ? Vec2(2 * kPoolHalf) : kZoneSize;
    Object& object = map.object().addChild("Zone", {.at = ground(spot.centre)});
    object.add<BoxCollider>(
        {.size = {size.x, kZoneHeight, size.y}, .centre = {0, kZoneHeight / 2, 0}, .trigger = true});
    auto& zone = object.add<ZoneCollider>();
    zone.zoneState = spot.kind;
    zone.isJump = water;
    zone.posJump = addSpot(object, "Heart", Vec3(0));
    const Vec2 settle = water ? Vec2(1.4f) : size / 2.0f - Vec2(1);
    zone.PosMin = addSpot(object, "Min", {-settle.x, 0, -settle.y});
    zone.PosMax = addSpot(object, "Max", {settle.x, 0, settle.y});
    if (water) addPool(map, look, walkable, zone, tutorialWater);
    dress(look, walkable, spot);
    return zone;
}

/// A papered partition across the back of the play area, with the door that the boss comes through.
void addGate(ItemMap& map, Object& look) {
    constexpr float kDoorScale = 2;
    constexpr float kDoorWidth = 2.3f * kDoorScale;
    constexpr float kPartition = 9;
    map.Gate = kit::doorway(look, {.at = {0, 0, kGateZ}, .yaw = 180, .scale = kDoorScale});
    for (const float side : {-1.0f, 1.0f}) {
        kit::wall(look, {.at = {side * (kDoorWidth + kPartition) / 2, 0, kGateZ},
                         .size = {kPartition, 6.5f, 0.6f},
                         .colour = palette::cream,
                         .solid = false});
    }
}

void addTutorialLine(ItemMap& map, Object& look, Vec3 target) {
    Object& object = look.addChild("TutLine");
    auto& line = object.add<TutLine>();
    line.lineRenderer = object.addChild("Line");
    // Dashes along z from 0 to 1, which the line stretches to its length.
    kit::place(*line.lineRenderer, "Dashes", kit::model("Guide dashes", [](kit::Model& m) {
        m.block({0.22f, 0.05f, 0.5f / kDashes}, palette::sun, 0)
            .at(0, 0, 0.25f / kDashes)
            .repeated(kDashes, {.at = {0, 0, 1.0f / kDashes}})
            .glowing();
    }));
    line.posTut = addSpot(object, "Target", target + Vec3(0, 1, 0));
    line.teddy = kit::prop(object, props::teddy, {.at = target + Vec3(0, 1.4f, 0), .scale = 0.8f});
    line.disMax = 6;
    map.tutLine = line;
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
                         .allRound = true,
                         .seed = room.seed});
    auto& map = root.add<ItemMap>();
    Object& walkable = root.addChild("Walkable");
    walkable.setLayer(kGroundLayer);
    walkable.add<NavSurface>({.radius = 0.5f});
    addBounds(walkable);

    for (const ZoneSpot& spot : room.zones)
        map.zoneColliders.push_back(addZone(map, look, walkable, spot, room.tutorialWater));
    addGate(map, look);
    map.posSpawnBoss = addSpot(root, "BossSpawn", {0, 0, kWallZ - 1});
    map.posBossMove = addSpot(root, "BossIn", {0, 0, kBackZ - 5});
    map.PosBosEnd = addSpot(root, "BossStage", {0, 0, 24});
    map.RosBoss = 180;
    map.posCamShowBoss = addSpot(root, "CameraAtGate", {0, 7, kBackZ - 14});
    map.posRot = {12, 0, 0};
    map.posSeekCam = addSpot(root, "CameraOverRoom", {0, 26, 4});
    map.Zmax = addSpot(root, "CameraNearest", {0, 0, -20});
    map.Ymax = addSpot(root, "CameraHighest", {0, 14, 0});
    if (room.tutorialWater) addTutorialLine(map, look, map.zoneColliders[0]->object().position());
}

}  // namespace

void addRooms() {
    for (const Room& room : kRooms) resources::addTemplate(room.path, [&room](Object& root) { buildRoom(root, room); });
}

}  // namespace funfair::HN
