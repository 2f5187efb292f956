/*
 * Registers builders for the road modules, the start piece and the last stand, each under the
 * resource name by which it can be looked up. A module's builder turns one plan table into a
 * scene: it first sets the level data and the path, then lays the ground, and then places gates,
 * waiting runners, guns, a key, enemies, hazards and billboards as children of the module's root.
 * Positions in a plan are relative to that root, and the road runs towards negative z, so a larger
 * distance along it is a smaller z. The runner kinds are fetched once and shared out to the
 * builders, where gates and waiting groups take the first two.
 */
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/spline_path.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/ending_defend.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/weapons.h"
#include "kit/mesh/model.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"

namespace funfair::crowd_runner {
namespace {

/// The path runs on this far past the end of the road, through the last stand.
constexpr float kPathTail = 45;
// The trigger, the pane and the frame all take their height from this, so they change together.
constexpr float kGateHeight = 3.2f;
constexpr float kBillboardSide = 10.5f;
constexpr float kBillboardEvery = 80;
/// The frames of the gates, one for each theme.
constexpr Colour kThemeColours[keys::kThemes] = {palette::coral, palette::blue, palette::sun, palette::violet,
                                                 palette::leaf};

// One unit wide and high, so that a gate can stretch it to its own size through the scale of its
// pane.
MeshPtr gatePane() {
    return kit::model("crowd_runner/pane", [](kit::Model& m) { m.box({1, 1, 0.2f}, palette::white, 0.05f); });
}

// Expects `from` to be less than `to`, since their difference sizes the trigger: from -8 to 0
// gives a width of 8 centred on x = -4.
GateItem& addGate(Object& pair, const Gate& plan) {
    const float width = plan.to - plan.from;
    const float middle = (plan.from + plan.to) / 2;
    // The plan's z is relative to the module but the gate is a child of the pair, so the pair's
    // own z is taken off; without that it would count twice.
    Object& gate = pair.addChild("Gate", {.at = {middle, 0, plan.z - pair.localPosition().z}});
    gate.setLayer(kRoadLayer);
    auto& item = gate.add<GateItem>();
    item.typeGate = plan.type;
    item.amount = plan.amount;
    gate.add<BoxCollider>({.size = {width, kGateHeight, 0.8f}, .centre = {0, kGateHeight / 2, 0}, .trigger = true});
    // The pane is 0.3 narrower than the trigger, so two gates that share an edge show a gap
    // between them while their triggers still meet.
    Object& pane = gate.addChild("Pane", {.at = {0, 0.2f, 0}, .scale = {width - 0.3f, kGateHeight - 0.2f, 1}});
    item.meshRenderer = pane.add<MeshRenderer>({.mesh = gatePane(), .castsShadow = false});
    item.textMesh = kit::worldText(
        gate, "",
        {.at = {0, kGateHeight / 2 + 0.2f, -0.2f}, .size = 1.5f, .facesCamera = false, .width = width - 0.5f});
    return item;
}

void addGatePair(Object& module, const std::pair<Gate, Gate>& plan, const std::vector<Template>& kinds) {
    // The pair stands at the first gate's z, so the first gate has a local z of 0 and the second
    // keeps only its offset from the first.
    Object& pair = module.addChild("Gates", {.at = {0, 0, plan.first.z}});
    GateItem& first = addGate(pair, plan.first);
    GateItem& second = addGate(pair, plan.second);
    // Each gate needs a reference to the other, so the links can be set only once both exist.
    first.otherGate = second;
    second.otherGate = first;
    first.allyObject = second.allyObject = {kinds[0], kinds[1]};
    auto& themes = pair.add<GateController>();
    // Builds a full set of arches for every theme in the same place, and lists them in the order
    // of kThemeColours, so an index into `gates` is also an index into the themes.
    for (const Colour colour : kThemeColours) {
        Object& frame = pair.addChild("Frame");
        for (const Gate* gate : {&plan.first, &plan.second}) {
            const float z = gate->z - plan.first.z;
            kit::arch(frame, {gate->from + 0.1f, 0, z}, {gate->to - 0.1f, 0, z}, kGateHeight + 0.3f, colour);
        }
        themes.gates.emplace_back(frame);
    }
}

// Fills rows of three from the front, each further row 1.3 down the road. With a count of 5, the
// first three stand at x - 1.3, x and x + 1.3, and the last two at x - 1.3 and x in the second
// row. A count of 0 adds nothing.
void addWaiting(Object& module, const Waiting& plan, const std::vector<Template>& kinds) {
    for (int i = 0; i < plan.count; ++i) {
        const Vec3 at(plan.x + static_cast<float>(i % 3 - 1) * 1.3f, 0, plan.z - static_cast<float>(i / 3) * 1.3f);
        auto& spawner = module.addChild("AllySpawner", {.at = at, .turn = {0, 180, 0}}).add<AllySpawner>();
        spawner.aiCharacters = {kinds[0], kinds[1]};
    }
}

void addGun(Object& module, const GunOnRoad& plan) {
    Object& pickup = module.addChild("GroundWeapon", {.at = {plan.x, 0.6f, plan.z}});
    pickup.setLayer(kRoadLayer);
    pickup.add<GroundWeapon>().weaponItem = kGunPath + plan.gun;
    pickup.add<SphereCollider>({.radius = 1.4f, .trigger = true});
    // Only the exact name "Shotgun" gets the cannon; any other gun is shown as the cork gun.
    const kit::Prop& look = plan.gun == "Shotgun" ? kit::props::cannon : kit::props::corkGun;
    kit::prop(pickup, look, {.at = {0, 0.3f, 0}, .scale = 2.2f});
    // The pickup floats at 0.6, so the podium is lowered by the same amount to stand on the road.
    kit::prop(pickup, kit::props::podium, {.at = {0, -0.6f, 0}, .scale = 0.6f, .colour = palette::sun});
}

void addKey(Object& module, Vec2 at) {
    // The y of the plan's pair is the distance along the road, so it becomes z here.
    Object& key = module.addChild("ItemGift", {.at = {at.x, 0.8f, at.y}});
    key.setLayer(kRoadLayer);
    key.add<ItemGift>();
    key.add<SphereCollider>({.radius = 1.2f, .trigger = true});
    kit::prop(key, kit::props::key, {.scale = 2, .colour = palette::sun});
}

void buildModule(Object& root, const MapPlan& plan, int number, const std::vector<Template>& kinds) {
    auto& model = root.add<ItemMapModel>();
    // `pathRes` must spell the same name that addRoadResources registers, which is why the number
    // passed in starts at 1.
    model.moduleInfo = {
        .length = plan.length, .width = kRoadWidth, .pathRes = fmt::format("{}{}", kModulePath, number)};
    auto& level = root.add<BackwardLevel>();
    level.waves = plan.waves;
    level.countEnemyEnd = plan.lastFight;
    root.addChild("Path").add<SplinePath>().points = {{0, 0, kPathLead}, {0, 0, 0}, {0, 0, -plan.length - kPathTail}};

    // The ground reaches 30 past the path's start and 10 past its end. For a length of 200 the
    // path runs from z = 70 to -245 and the ground from 100 to -255, centred on -77.5.
    const float far = kPathLead + 30;
    const float near = -plan.length - kPathTail - 10;
    kit::fairground(root, {.at = {0, 0, (far + near) / 2},
                           .size = {kRoadWidth, far - near},
                           .mood = plan.mood,
                           .land = plan.land,
                           .pattern = plan.pattern,
                           .second = plan.road,
                           .seed = number});

    for (const auto& pair : plan.gates) addGatePair(root, pair, kinds);
    for (const Waiting& group : plan.runners) addWaiting(root, group, kinds);
    for (const GunOnRoad& gun : plan.guns) addGun(root, gun);
    if (plan.key) addKey(root, *plan.key);
    for (const RoadEnemy& enemy : plan.enemies) addRoadEnemy(root, enemy);
    for (const JumperRow& row : plan.jumpers) addJumpers(root, row);
    for (const HazardPlan& hazard : plan.hazards) addHazard(root, hazard);
    // The whole part of -z / 80 counts the boards and its parity picks the side: z = -20 gives 0
    // and the negative side, -100 gives 1 and the positive side, -180 gives 2 and the negative
    // side again. A road of length 20 or less gets none.
    for (float z = -20; z > -plan.length; z -= kBillboardEvery) {
        const float side = static_cast<int>(-z / kBillboardEvery) % 2 == 0 ? -1 : 1;
        model.adsMixGroup.emplace_back(
            root.addChild("BillBoard", {.at = {side * kBillboardSide, 0, z}, .turn = {0, 180, 0}}));
    }
}

/// Bunting on poles over the start, where the crowd waits, and balloons and toys along the road's edges.
void buildStart(Object& root) {
    // Comes to 8.4, just outside the road's half width of 8, so the poles stand clear of the
    // running surface.
    constexpr float kEdge = kRoadWidth / 2 + 0.4f;
    root.add<ItemMapModel>().moduleInfo = {.length = kStartPieceLength, .pathRes = kStartPath};
    kit::bunting(root, {-kEdge, 4.5f, 0}, {kEdge, 4.5f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        kit::prop(root, kit::props::flagPole, {.at = {side * kEdge, 0, 0}, .colour = palette::sun});
        kit::prop(root, kit::props::balloons, {.at = {side * kEdge, 0, 18}, .scale = 1.4f});
        kit::prop(root, kit::props::lollipop, {.at = {side * kEdge, 0, 10}, .scale = 1.6f});
        kit::prop(root, kit::props::cone, {.at = {side * (kEdge - 0.3f), 0, -4}, .colour = palette::orange});
    }
}

void buildEndingDefend(Object& root) {
    auto& stand = root.add<EndingDefend>();
    stand.firstPoint = root.addChild("FirstPoint");
    stand.originPosition = root.addChild("OriginPos", {.at = {0, 0, -7}});
    stand.cameraPosition = root.addChild("CameraPosition", {.at = {0.5f, 20, -25}});

    // The trigger spans the full road width at z = 1, so runners heading towards negative z meet
    // it before the first point at 0 and the origin position at -7.
    Object& trigger = root.addChild("BattleTrigger", {.at = {0, 0, 1}});
    trigger.setLayer(kRoadLayer);
    trigger.add<BattleTrigger>().endingDefend = stand;
    trigger.add<BoxCollider>({.size = {kRoadWidth, 4, 1}, .centre = {0, 2, 0}, .trigger = true});

    // Raised by 0.02 so that the disc does not lie in the same plane as ground at height 0.
    kit::floor(root, {.at = {0, 0.02f, -9},
                      .size = {15, 9},
                      .pattern = kit::Pattern::Rings,
                      .colour = palette::sand,
                      .round = true});
    kit::bunting(root, {-7.5f, 4.8f, -14}, {7.5f, 4.8f, -14});
    for (const float x : {-7.5f, 7.5f}) kit::prop(root, kit::props::flagPole, {.at = {x, 0, -14}});
}

}  // namespace

// The plan and the kinds are copied into each builder, so `plans` need not outlive this call.
// Names count from 1: the plan at index 0 becomes "crowd_runner/Modules/Map1". An empty list still
// registers the start and the last stand.
void addRoadResources(const std::vector<MapPlan>& plans) {
    const std::vector<Template> kinds = runnerKinds();
    for (int i = 0; i < std::ssize(plans); ++i) {
        resources::addTemplate(fmt::format("{}{}", kModulePath, i + 1),
                               [plan = plans[i], i, kinds](Object& root) { buildModule(root, plan, i + 1, kinds); });
    }
    resources::addTemplate(kStartPath, buildStart);
    resources::addTemplate("crowd_runner/EndingDefend", buildEndingDefend);
}

}  // namespace funfair::crowd_runner
