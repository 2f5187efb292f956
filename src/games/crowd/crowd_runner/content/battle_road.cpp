#include <cassert>
#include <span>
#include <tuple>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "games/crowd/crowd_runner/battle/air_support.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/road_items.h"
#include "kit/effects/effect.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/floor.h"
#include "kit/places/parts.h"
#include "kit/places/props.h"
#include "kit/places/spans.h"

namespace funfair::crowd_runner {
namespace {

namespace effects = kit::effects;
using enum ChessType;

/// The arena begins this far past the end of the road, and its grids are this far apart.
constexpr float kArenaGap = 6;
constexpr float kGridGap = 4;
constexpr int kGridWidth = 5;
constexpr int kGridHeight = 4;
constexpr float kTileSize = 2.4f;
constexpr float kGridDepth = kGridHeight * kTileSize;
/// The arena's floor stands a little above the road's, which runs on under it.
constexpr float kArenaLift = 0.3f;
constexpr float kArenaLength = kArenaGap + 2 * kGridDepth + kGridGap + 10;

/// The tiles that a drawn line-up takes first: melee in front, from the middle out, and rangers behind it.
constexpr int kMeleeTiles[] = {2, 1, 3, 6, 7, 8, 0, 4};
constexpr int kRangerTiles[] = {17, 16, 18, 12, 11};

/// The enemies of one level: the grade of each melee and of each ranger, on those tiles in their order.
battle::LevelData lineUp(int level, std::initializer_list<int> melee, std::initializer_list<int> rangers) {
    battle::LevelData made{.level = level};
    for (const auto& [grades, tiles, type] :
         {std::tuple(melee, std::span<const int>(kMeleeTiles), ChessType::Melee),
          std::tuple(rangers, std::span<const int>(kRangerTiles), ChessType::Ranger)}) {
        assert(grades.size() <= tiles.size());
        int next = 0;
        for (const int grade : grades) made.slots.push_back({tiles[next++], grade, type});
    }
    return made;
}

/// The enemies of the first three battles. The crowd brings about twenty fighters of the first grade, and past these
/// three the enemy is drawn as about as many grades as the player's army holds, and a few more; so these climb towards
/// that: 9 grades, then 14, then 18.
const battle::LevelDataSO& authoredLineUps() {
    static const battle::LevelDataSO made{{
        lineUp(1, {1, 1, 1, 1, 1, 1}, {1, 1, 1}),
        lineUp(2, {2, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 1}),
        lineUp(3, {2, 2, 2, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 1}),
    }};
    return made;
}

MeshPtr borderMesh() {
    return kit::model("crowd_runner/tile_border", [](kit::Model& m) { m.box({1, 1, 0.04f}, palette::white, 0.01f); });
}

void buildTile(Object& root) {
    root.setLayer(battle::kTileLayer);
    auto& tile = root.add<battle::Tiled>();
    tile.coll = root.add<BoxCollider>({.size = Vec3(1), .trigger = true});
    tile.colorNomal = Colour(1, 1, 1, 0.85f);
    for (const char* side : {"L", "R", "T", "B"}) {
        const bool across = side[0] == 'T' || side[0] == 'B';
        Object& edge = root.addChild(side);
        // A flat strip whose length is its y: it lies along z, or along x for the two across.
        auto& look = edge.add<MeshRenderer>({.mesh = borderMesh(), .tint = tile.colorNomal, .castsShadow = false});
        edge.setLocalEuler({90, across ? 90.0f : 0, 0});
        tile.borders.emplace_back(look);
    }
}

Object& addAnchor(Object& arena, std::string name, float z, float turn) {
    return arena.addChild(std::move(name), {.at = {0, kArenaLift + 0.02f, z}, .turn = {0, turn, 0}});
}

void addSupplyCoin(Object& arena, battle::BattleController& battle) {
    Object& coin = arena.addChild("SupplyCoin");
    auto& supply = coin.add<battle::SupplyCoin>();
    // Low and narrow enough for the battle's camera to see it, over the gap between the grids.
    supply.start = {-9, 2.5f, 17.6f};
    supply.reach = 6;
    supply.targetRotate = coin.addChild("Turn");
    supply.hand = supply.targetRotate->addChild("Bob");
    // Turned so that it shows its face to the camera while it flies either way.
    kit::prop(*supply.hand, kit::props::coin, {.yaw = 90, .scale = 3, .colour = palette::sun});
    coin.add<SphereCollider>({.radius = 2.2f, .trigger = true});
    supply.battleController = battle;
    battle.supplyCoin = supply;
    coin.setActive(false);
}

void addPlane(Object& arena, battle::BattleController& battle, float middle) {
    constexpr float kPlaneHeight = 5;
    Object& plane = arena.addChild("Plane", {.at = {-20, kPlaneHeight, middle}});
    auto& support = plane.add<battle::AirSupport>();
    support.flyHeight = kPlaneHeight;
    kit::prop(plane, kit::props::hotAirBalloon, {.at = {0, 0, 0}, .scale = 0.35f});
    plane.add<SphereCollider>({.radius = 3.5f, .centre = {0, 2, 0}, .trigger = true});
    for (const Vec3& at : {Vec3(-6, kPlaneHeight, middle - 8), Vec3(6, kPlaneHeight, middle - 8),
                           Vec3(6, kPlaneHeight, middle + 1), Vec3(-6, kPlaneHeight, middle + 1)}) {
        support.point.emplace_back(arena.addChild("Waypoint", {.at = at}));
    }
    battle.airSupport = support;
    plane.setActive(false);
}

/// The arena at the end of a normal road, `start` along it: the player's grid nearer, the enemy's beyond.
void buildArena(Object& module, float start, const MapPlan& plan) {
    Object& arena = module.addChild("Arena", {.at = {0, 0, start}});
    auto& battle = arena.add<battle::BattleController>();
    battle.gridManager = arena.addChild("Grids").add<battle::GridManager>();
    battle.gridManager->width = kGridWidth;
    battle.gridManager->height = kGridHeight;
    battle.gridManager->sizeTile = kTileSize;
    battle.gridManager->tiled = buildTile;
    const float allyZ = kArenaGap;
    const float enemyZ = allyZ + kGridDepth + kGridGap;
    battle.allyAnchor = addAnchor(arena, "AllyAnchor", allyZ, 0);
    battle.enemyAnchor = addAnchor(arena, "EnemyAnchor", enemyZ, 0);
    const float middle = allyZ + kGridDepth + kGridGap / 2;
    // Low enough that both grids fill the screen above the buttons; during the fight, higher and nearer.
    battle.cameraPosition = arena.addChild("CameraPos", {.at = {0, 15.5f, allyZ - 17.2f}});
    battle.secondCameraPosition = arena.addChild("CameraPos2", {.at = {0, 18, allyZ - 6.5f}});
    battle.levelData = &authoredLineUps();
    battle.allyContainer = &allyFighters();
    battle.enemyContainer = &enemyFighters();
    battle.specialContainer = &supportFighters();
    // Tints of the ground and the rim for each theme.
    battle.listmat = {Colour(1, 0.96f, 0.9f), Colour(1, 1, 1), Colour(0.94f, 1, 0.92f), Colour(0.92f, 0.97f, 1),
                      Colour(1, 0.93f, 0.96f)};
    battle.listmat1 = {palette::coral, palette::blue, palette::sun, palette::violet, palette::leaf};

    // The ground that the fighters walk on; only it is walkable.
    Object& ground = arena.addChild("Ground");
    ground.add<NavSurface>(NavSurface::Options{.radius = 0.4f});
    Object& floor = kit::floor(ground, {.at = {0, kArenaLift, middle},
                                        .size = {kRoadWidth + 4, 2 * kGridDepth + kGridGap + 8},
                                        .pattern = kit::Pattern::Checks,
                                        .colour = palette::sand,
                                        .cell = kTileSize,
                                        .thickness = 0.3f,
                                        .solid = true});
    battle.Mesh = floor.getInChildren<MeshRenderer>();
    Object& rim = arena.addChild("Rim");
    kit::fence(rim, {-kRoadWidth / 2 - 2, 0, middle + kGridDepth + 5},
               {kRoadWidth / 2 + 2, 0, middle + kGridDepth + 5});
    battle.backgroundMaterial = rim.getInChildren<MeshRenderer>();
    for (const float x : {-kRoadWidth / 2 - 2.5f, kRoadWidth / 2 + 2.5f}) {
        kit::prop(arena, kit::props::flagPole, {.at = {x, 0, allyZ}});
        kit::prop(arena, kit::props::flagPole, {.at = {x, 0, enemyZ + kGridDepth}});
        kit::bunting(arena, {x, 4.5f, allyZ}, {x, 4.5f, enemyZ + kGridDepth});
    }

    // A row of soft blocks across the gap that drops away once the army stands.
    Object& wall = arena.addChild("Wall");
    for (float x = -6; x <= 6; x += 2) {
        kit::prop(wall, kit::props::block,
                  {.at = {x, 0, middle}, .scale = 1.4f, .colour = kit::parts::bright(static_cast<int>(x + 6) / 2)});
    }
    battle.wall = wall;

    Object& burst = arena.addChild("Respawn");
    battle.respawnFx = kit::addEffect(burst, effects::levelUp, {});
    battle.adsMixGroup = arena.addChild("Billboards");
    battle.adsMixGroup->addChild("Left", {.at = {-kRoadWidth / 2 - 6, 0, middle + 6}, .turn = {0, 180, 0}});
    addSupplyCoin(arena, battle);
    addPlane(arena, battle, middle);

    Object& trigger = arena.addChild("BattleTrigger", {.at = {0, 0, 1}});
    trigger.setLayer(kRoadLayer);
    trigger.add<BattleTrigger>().battleController = battle;
    trigger.add<BoxCollider>({.size = {kRoadWidth, 4, 1}, .centre = {0, 2, 0}, .trigger = true});
    (void)plan;
}

/// A normal road: the run of map `number`, turned to run along +z, and the arena at its end.
void buildNormal(Object& root, const MapPlan& plan, int number) {
    auto& model = root.add<ItemMapModel>();
    model.moduleInfo = {
        .length = plan.length + kArenaLength, .width = kRoadWidth, .pathRes = fmt::format("{}{}", kNormalPath, number)};
    Object& run = root.addChild("Run", {.turn = {0, 180, 0}});
    instantiate(fmt::format("{}{}", kModulePath, number), run);
    // The gates' signs are read from the other side now.
    for (const Ref<GateItem>& gate : run.getAllInChildren<GateItem>())
        gate->textMesh->object().rotateLocal({0, 180, 0});
    buildArena(root, plan.length, plan);
}

}  // namespace

void addNormalRoads(const std::vector<MapPlan>& plans, int count) {
    for (int i = 0; i < count && i < std::ssize(plans); ++i) {
        resources::addTemplate(fmt::format("{}{}", kNormalPath, i + 1),
                               [plan = plans[i], i](Object& root) { buildNormal(root, plan, i + 1); });
    }
}

}  // namespace funfair::crowd_runner
