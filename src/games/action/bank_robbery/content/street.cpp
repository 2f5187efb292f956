#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/bank_robbery/content/parts.h"
#include "kit/figures/marker.h"
#include "kit/places/places.h"
#include "kit/places/wall.h"
#include "kit/widgets/text.h"

namespace funfair::bank_robbery {
namespace {

namespace props = kit::props;

constexpr Colour kTruckColours[] = {palette::blue, palette::coral, palette::grass};
constexpr Colour kCarColours[] = {palette::sun,    palette::sky,  palette::violet,
                                  palette::orange, palette::pink, palette::leaf};
constexpr float kTableWidth = 2.4f;
constexpr int kPiles[] = {10, 20, 50};
const Vec3 kTables[] = {{-6, 0, 9}, {6, 0, 9}, {0, 0, 12.5f}, {-6, 0, 16}, {6, 0, 16}};
/// Low enough that a robber just inside the front wall still shows over it.
constexpr float kWallHeight = 1.6f;
constexpr float kTruckMarkerScale = 2.6f;
/// On the roof, in the marker's own scale, so that from behind and above it does not hang over the robber in front.
constexpr float kTruckArrowHeight = 0.75f;
/// Just beyond the farthest that a robber walks south.
constexpr float kSouthHedgeZ = -PlayerRobber::kMostZ - 0.6f;
/// Just beyond the farthest that a robber walks east or west.
constexpr float kSideEdgeX = PlayerRobber::kMostX + 0.7f;
/// Where the pavements meet the road's kerbs, and the bank's front wall.
constexpr float kSouthKerbZ = kLane1Z - 2.3f, kNorthKerbZ = kLane2Z + 2.3f;
/// Half the door's width: wide enough for the player to pass a rival in it.
constexpr float kDoorHalf = 2.5f;

/// Bundles of notes: more of them for a bigger pile.
MeshPtr pileMesh(int bundles) {
    return kit::model(fmt::format("bank robbery pile {}", bundles), [bundles](kit::Model& m) {
        // Big enough to be seen on a table from the street.
        for (int i = 0; i < bundles; ++i) {
            const float x = (i % 2 - 0.5f) * 0.8f * (bundles > 1 ? 1.0f : 0.0f);
            const float y = 0.2f * static_cast<float>(i / 2);
            m.block({0.72f, 0.2f, 1.1f}, palette::leaf, 0.04f).at(x, y, 0);
            m.block({0.75f, 0.14f, 0.22f}, palette::cream, 0.03f).at(x, y + 0.03f, 0);
        }
    });
}

/// Where a pile lies: on the table's top, not in it, or a small one would not show.
float tableTop() {
    return kit::propBounds(props::table).max.y;
}

void addTable(BankRobbery& game, Object& bank, int index) {
    Object& object = bank.addChild("Table", {.at = kTables[index]});
    object.tag = kMoneyBankTag;
    object.add<BoxCollider>({.size = {kTableWidth + 0.4f, 2, 2}, .centre = {0, 1, 0}, .trigger = true});
    auto& table = object.add<CashTable>();
    table.index = index;
    table.refillSeconds = 3;
    kit::prop(object, props::table, {.colour = palette::wood});
    constexpr int kBundles[] = {1, 2, 5};
    for (int i = 0; i < std::ssize(kPiles); ++i) {
        Object& pile = kit::place(object, "Pile", pileMesh(kBundles[i]), {.at = {0, tableTop(), 0}});
        pile.setActive(false);
        table.piles.push_back({pile, kPiles[i]});
    }
    game.tables.emplace_back(table);
    game.tableCash.emplace_back(object);
}

/// Arrows on the floor from among the tables out through the door to the pavement. The door is the bank's only way
/// out, and a newcomer who walked straight from a table towards the trucks ran into the front wall.
void addWayOut(Object& still) {
    constexpr int kArrows = 6;
    constexpr float kStep = 1.6f;
    constexpr float kFirstZ = 11;
    const MeshPtr arrows = kit::model("bank robbery way out", [](kit::Model& m) {
        // Each a chevron whose point faces the street.
        for (const float side : {-1.0f, 1.0f}) {
            m.block({0.34f, 0.02f, 1.1f}, palette::sun, 0.05f)
                .at(side * 0.36f, 0, 0.36f)
                .turned(0, side * 45, 0)
                .glowing(0.4f)
                .repeated(kArrows, {.at = {0, 0, -kStep}});
        }
    });
    kit::place(still, "WayOut", arrows, {.at = {0, 0.05f, kFirstZ}});
}

/// The bank: brick walls with a door in the front and a tiled floor.
void addBankBuilding(Object& bank) {
    Object& still = kit::scenery(bank, "Building");
    kit::floor(
        still,
        {.at = {0, 0.03f, 12}, .size = {20, 14}, .pattern = kit::Pattern::Tiles, .colour = Colour::hex(0xe9e2f5)});
    const kit::WallOptions brick{
        .style = kit::WallStyle::Bricks, .colour = Colour::hex(0xd98c6a), .layer = kGroundLayer};
    const auto wall = [&](Vec3 at, Vec3 size) {
        kit::WallOptions options = brick;
        options.at = at;
        options.size = size;
        kit::wall(still, options);
    };
    constexpr float kFrontWall = 10 - kDoorHalf;
    for (const float side : {-1.0f, 1.0f}) {
        wall({side * (kDoorHalf + kFrontWall / 2), 0, kBankFrontZ}, {kFrontWall, kWallHeight, 0.6f});
    }
    wall({0, 0, 19.3f}, {21, kWallHeight, 0.6f});
    for (const float side : {-1.0f, 1.0f}) {
        Object& sideWall = kit::wall(still, {.at = {side * 10.3f, 0, 12},
                                             .size = {14.6f, kWallHeight, 0.6f},
                                             .style = kit::WallStyle::Bricks,
                                             .colour = Colour::hex(0xd98c6a),
                                             .layer = kGroundLayer});
        sideWall.setLocalEuler({0, 90, 0});
    }
    kit::prop(still, props::signpost, {.at = {3, 0, 3.8f}, .yaw = 180, .colour = palette::sun});
    kit::arch(still, {-kDoorHalf - 0.1f, 0, kBankFrontZ}, {kDoorHalf + 0.1f, 0, kBankFrontZ}, 3, palette::sun);
    addWayOut(still);
}

void addBank(BankRobbery& game, Object& root) {
    Object& bank = root.addChild("Bank");
    addBankBuilding(bank);
    for (int i = 0; i < std::ssize(kTables); ++i) addTable(game, bank, i);
}

void addRoad(Object& still) {
    kit::floor(still, {.at = {0, 0.02f, (kLane1Z + kLane2Z) / 2},
                       .size = {40, 7},
                       .pattern = kit::Pattern::Plain,
                       .colour = Colour::hex(0x5d5a73)});
    const MeshPtr dashes = kit::model("bank robbery lane dashes", [](kit::Model& m) {
        m.block({1.6f, 0.02f, 0.22f}, palette::white, 0).at(-19, 0, 0).repeated(13, {.at = {3.2f, 0, 0}});
    });
    kit::place(still, "Dashes", dashes, {.at = {0, 0.04f, (kLane1Z + kLane2Z) / 2}});
    for (const float z : {kLane1Z - 2.1f, kLane2Z + 2.1f}) {
        kit::floor(still,
                   {.at = {0, 0.06f, z}, .size = {40, 0.5f}, .pattern = kit::Pattern::Plain, .colour = palette::white});
    }
    // The zebra crossings that the robbers use, to the bank's door.
    const MeshPtr zebra = kit::model("bank robbery zebra", [](kit::Model& m) {
        m.block({3, 0.02f, 0.5f}, palette::white, 0).at(0, 0, -3).repeated(7, {.at = {0, 0, 1}});
    });
    kit::place(still, "Zebra", zebra, {.at = {0, 0.05f, (kLane1Z + kLane2Z) / 2}});
}

/// Where a robber's walk east or west ends, seen: a hedge across each pavement, from the south hedge to the road and
/// from the road to the bank's side wall, and a red and white band across the road between them, which the cars drive
/// over.
void addSideEdges(Object& still) {
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kSideEdgeX;
        kit::fence(still, {x, 0, kSouthHedgeZ}, {x, 0, kSouthKerbZ}, {.style = kit::FenceStyle::Hedge});
        kit::fence(still, {x, 0, kNorthKerbZ}, {x, 0, kBankFrontZ}, {.style = kit::FenceStyle::Hedge});
        kit::floor(still, {.at = {x, 0.07f, (kLane1Z + kLane2Z) / 2},
                           .size = {0.6f, kNorthKerbZ - kSouthKerbZ},
                           .pattern = kit::Pattern::Stripes,
                           .colour = palette::coral,
                           .second = palette::white,
                           .cell = 0.6f});
    }
}

/// The little park behind the trucks, which the camera sees below them: a mown lawn behind a hedge, with a path, beds
/// of flowers and benches. Nothing in it is taller than the hedge near the trucks, so that none hides a robber.
void addPark(Object& still) {
    constexpr float kEdge = -20;
    constexpr float kDepth = 14;
    kit::floor(still, {.at = {0, 0.01f, kEdge - kDepth / 2},
                       .size = {40, kDepth},
                       .pattern = kit::Pattern::Stripes,
                       .colour = palette::grass,
                       .cell = 1.5f});
    kit::floor(still, {.at = {0, 0.03f, kEdge - 4.5f},
                       .size = {40, 1.6f},
                       .pattern = kit::Pattern::Cobbles,
                       .colour = Colour::hex(0xe8dcc2),
                       .cell = 0.8f});
    // One hedge without a gap, where a robber's walk south ends, so that the end is seen.
    kit::fence(still, {-20, 0, kSouthHedgeZ}, {20, 0, kSouthHedgeZ}, {.style = kit::FenceStyle::Hedge});
    for (const float x : {-1.0f, 1.0f}) {
        kit::prop(still, props::lampPost, {.at = {x * 3.2f, 0, kEdge - 1.2f}, .yaw = x * 90});
        kit::prop(still, props::bench, {.at = {x * 7.5f, 0, kEdge - 6}, .yaw = 180});
        kit::prop(still, props::flowers, {.at = {x * 11, 0, kEdge - 2}, .scale = 1.3f});
        kit::prop(still, props::flowers, {.at = {x * 4.5f, 0, kEdge - 7}, .scale = 1.2f});
        kit::prop(still, props::bush, {.at = {x * 15, 0, kEdge - 6.5f}, .scale = 1.2f});
        kit::prop(still, props::tree, {.at = {x * 17, 0, kEdge - 10}});
    }
    kit::prop(still, props::fountain, {.at = {0, 0, kEdge - 9}});
}

void buildCar(Object& root) {
    root.name = "Car";
    root.tag = kCarTag;
    root.setLayer(kCarLayer);
    auto& car = root.add<Car>();
    // Slow enough that a car that comes into sight as the player steps out can still be let by: from the edge of the
    // screen it takes more than a second to reach the player.
    car.speed = 6;
    // The nose is along local +x, the way the car drives.
    for (const Colour colour : kCarColours) {
        car.skins.emplace_back(kit::prop(root, props::car, {.yaw = 90, .scale = 2.2f, .colour = colour}));
    }
    root.add<BoxCollider>({.size = {3.6f, 1.6f, 1.8f}, .centre = {0, 0.8f, 0}, .trigger = true});
}

void addTraffic(BankRobbery& game, Object& root) {
    Object& road = root.addChild("Road");
    auto& map = road.add<Street>();
    game.street = map;
    map.lane1Start = road.addChild("Lane1Start", {.at = {kLaneEndX, 0, kLane1Z}});
    map.lane1End = road.addChild("Lane1End", {.at = {-kLaneEndX, 0, kLane1Z}});
    map.lane2Start = road.addChild("Lane2Start", {.at = {-kLaneEndX, 0, kLane2Z}});
    map.lane2End = road.addChild("Lane2End", {.at = {kLaneEndX, 0, kLane2Z}});
    map.car = buildCar;
    // Few enough that a newcomer who waits at the kerb finds a gap before long.
    map.spawnSeconds = 3;
    for (int i = 0; i < std::ssize(kTruckX); ++i) {
        Object& truck = road.addChild("Truck", {.at = {kTruckX[i], 0, kTruckZ}});
        kit::prop(truck, props::car, {.scale = 2, .colour = kTruckColours[i]});
        truck.add<BoxCollider>({.size = {2.4f, 2, 3.6f}, .centre = {0, 1, 0}, .trigger = true});
        map.trucks.emplace_back(truck);
        // Large enough to be read from the camera's height: a ring round the truck and an arrow over its roof.
        Object& marker = kit::addMarker(truck, kTruckArrowHeight, palette::sun);
        marker.setLocalScale(Vec3(kTruckMarkerScale));
        // Named as the hint names it, on its back, where no robber stands before it.
        map.truckNames.emplace_back(
            kit::worldText(marker, "YOUR TRUCK",
                           {.at = {0, 0.4f, -0.78f}, .size = 0.28f, .colour = palette::sun, .onTop = true})
                .object());
        map.arrows.emplace_back(marker);
        map.starts.emplace_back(road.addChild("Start", {.at = {kTruckX[i], 0, kStartZ}}));
    }
}

void addSurroundings(Object& root) {
    kit::sky(root, {.mood = kit::Mood::Day, .reach = 40});
    kit::countryside(root, kit::Land::Meadow, 35);
    Object& still = kit::scenery(root, "Street");
    kit::floor(
        still,
        {.at = {0, 0.01f, 0}, .size = {40, 40}, .pattern = kit::Pattern::Cobbles, .colour = Colour::hex(0xd8cdb8)});
    addRoad(still);
    for (const float x : {-12.5f, 12.5f}) {
        for (const float z : {-15.0f, 8.0f, 16.0f}) kit::prop(still, props::tree, {.at = {x, 0, z}});
        kit::prop(still, props::lampPost, {.at = {x * 0.9f, 0, 2.5f}, .yaw = x > 0 ? -90.0f : 90.0f});
        kit::prop(still, props::bench, {.at = {x, 0, -11}, .yaw = x > 0 ? -90.0f : 90.0f});
    }
    kit::prop(still, props::cone, {.at = {-9, 0, -9.3f}});
    kit::prop(still, props::cone, {.at = {9, 0, 1.3f}});
    addSideEdges(still);
    addPark(still);
}

}  // namespace

void addStreet(BankRobbery& game, Object& root) {
    addSurroundings(root);
    Object& ground = root.addChild("Ground");
    ground.setLayer(kGroundLayer);
    ground.add<BoxCollider>({.size = {40, 1, 40}, .centre = {0, -0.5f, 0}});
    addBank(game, root);
    addTraffic(game, root);
}

void buildStreetBackdrop(Object& parent) {
    addSurroundings(parent);
    Object& bank = parent.addChild("Bank");
    addBankBuilding(bank);
    for (int i = 0; i < 2; ++i) {
        Object& table = kit::prop(bank, props::table, {.at = kTables[i], .colour = palette::wood});
        kit::place(table, "Pile", pileMesh(5), {.at = {0, tableTop(), 0}});
    }
    for (int i = 0; i < std::ssize(kTruckX); ++i) {
        kit::prop(parent, props::car, {.at = {kTruckX[i], 0, kTruckZ}, .scale = 2, .colour = kTruckColours[i]});
    }
}

}  // namespace funfair::bank_robbery
