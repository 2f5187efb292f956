#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "games/party/glass_bridge/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"
#include "kit/widgets/text.h"

namespace funfair::glass_bridge {
namespace {

using kit::Model;

constexpr float kPaneWidth = 1.2f;
constexpr float kPaneLength = 1.25f;
constexpr float kPaneThickness = 0.08f;
/// The tint of a pane at rest: pale, like glass over the sky.
constexpr Colour kGlassTint = Colour::hex(0xbfeaff);
constexpr int kShards = 4;

/// Wider on the player's side, where the crowd stands.
const Vec3 kStartSize(4, kDeckHeight, 2.4f);
const Vec3 kStartCentre(0.5f, 0, -2.8f);
/// The end platform, from its landing edge; the landing area is its front part, the rest holds the exit portal.
constexpr float kPlatformLength = 5;
constexpr float kLandingLength = 2.2f;
/// The platform's near edge, before its origin.
constexpr float kPlatformLip = 0.6f;

/// The pane, all white for the renderer's tint, with a rim that stays.
void describePane(Model& m) {
    m.block({kPaneWidth, kPaneThickness, kPaneLength}, palette::white, 0.03f).at(0, -kPaneThickness, 0).dyed();
    m.block({0.08f, 0.012f, kPaneLength * 0.7f}, palette::white, 0.005f).at(-0.3f, 0, 0.05f).turned(0, 12, 0).dyed();
}

void describeFrame(Model& m) {
    const Colour steel = kit::parts::kSteel;
    m.block({kPaneWidth + 0.08f, 0.05f, 0.08f}, steel, 0.02f).at(0, -kPaneThickness - 0.05f, -kPaneLength / 2);
    m.block({kPaneWidth + 0.08f, 0.05f, 0.08f}, steel, 0.02f).at(0, -kPaneThickness - 0.05f, kPaneLength / 2);
}

/// A post and a rope on the outer side of a row.
void describeEdge(Model& m, float side) {
    const float x = side * (kPaneWidth / 2 + 0.08f);
    m.cylinder(0.05f, 1.0f, palette::coral, 0.02f).at(x, -kPaneThickness, -kPaneLength / 2).striped(palette::white, 4);
    m.ball(0.08f, palette::sun).at(x, 0.95f, -kPaneLength / 2);
    m.tube({{x, 0.85f, -kPaneLength / 2}, {x, 0.7f, 0}, {x, 0.85f, kPaneLength / 2 + 0.25f}}, {0.025f}, palette::sun);
}

void describeShard(Model& m) {
    m.block({0.5f, 0.06f, 0.55f}, kGlassTint, 0.01f);
}

/// One panel: its origin on its top face, where a jumper lands, with its collider on the same object.
void buildPanel(Object& panel) {
    panel.name = "Glass";
    panel.tag = "Glass";
    panel.setLayer("Ground");
    auto& glass = panel.add<Panel>();
    panel.add<BoxCollider>({.size = {kPaneWidth, 0.12f, kPaneLength}, .centre = {0, -0.06f, 0}});

    Object& intact = panel.addChild("Intact");
    glass.pane =
        kit::place(intact, "Pane", kit::model("glass bridge pane", describePane), {}, kGlassTint).get<MeshRenderer>();
    kit::place(intact, "Frame", kit::model("glass bridge frame", describeFrame));
    glass.intact = intact;

    Object& broken = panel.addChild("Broken");
    glass.broken = broken;
    glass.shards = broken;
    for (int i = 0; i < kShards; ++i) {
        const Vec3 at((i % 2 - 0.5f) * 0.55f, -0.05f, (i / 2 - 0.5f) * 0.6f);
        Object& shard = kit::place(broken, "Shard", kit::model("glass bridge shard", describeShard),
                                   {.at = at, .turn = {0, 20.0f * i, 0}});
        shard.setLayer(kShardLayer);
        shard.add<Rigidbody>({.kinematic = true});
        shard.add<BoxCollider>({.size = {0.5f, 0.06f, 0.55f}});
    }
    glass.breakFx = kit::effect(panel, kit::effects::shatter, {.colour = kGlassTint});
    glass.leftEdge =
        kit::place(panel, "Left", kit::model("glass bridge left edge", [](Model& m) { describeEdge(m, -1); }));
    glass.rightEdge =
        kit::place(panel, "Right", kit::model("glass bridge right edge", [](Model& m) { describeEdge(m, 1); }));
    glass.leftEdge->setActive(false);
    glass.rightEdge->setActive(false);
    // In the gap between the two rows, in the middle of the screen wherever the camera stands, and small enough to
    // leave the panels clear.
    glass.rowNumber = kit::worldText(*glass.rightEdge, "", {.at = {-kRowOffset, 0.12f, 0}, .size = 0.3f});
}

PanelRow& addRow(Bridge& bridge, Object& parent, const char* name, float x) {
    Object& row = parent.addChild(name, {.at = {x, kDeckHeight, 0}});
    auto& spawner = row.add<PanelRow>();
    spawner.bridge = bridge;
    spawner.panelTemplate = buildPanel;
    spawner.holder = row;
    return spawner;
}

void describeStand(Model& m, Vec3 size) {
    m.block(size, palette::orange, 0.06f).striped(palette::sun, 6);
    m.block({size.x + 0.1f, 0.08f, size.z + 0.1f}, palette::cream, 0.03f).at(0, size.y - 0.08f, 0);
}

void addStart(Object& parent) {
    Object& start = parent.addChild("Start", {.at = kStartCentre});
    start.setLayer("Ground");
    kit::place(start, "Stand", kit::model("glass bridge start", [](Model& m) { describeStand(m, kStartSize); }));
    start.add<BoxCollider>({.size = kStartSize, .centre = {0, kDeckHeight / 2, 0}});
}

/// The end platform, whose origin is on its top at its landing edge's middle.
Object& addPlatform(Bridge& bridge, Object& parent) {
    Object& platform = parent.addChild("EndGame", {.at = {0, kDeckHeight, 9}});
    const Vec3 size(3.2f, kDeckHeight, kPlatformLength);
    kit::place(platform, "Stand", kit::model("glass bridge platform", [size](Model& m) { describeStand(m, size); }),
               {.at = {0, -kDeckHeight, kPlatformLength / 2 - kPlatformLip}});
    kit::prop(platform, kit::props::podium, {.at = {0, 0, 3.4f}, .scale = 0.8f});
    kit::finishLine(platform, {-1.6f, 0.01f, -0.4f}, {1.6f, 0.01f, -0.4f});

    // Jumpers come down on its front part, but a tap anywhere on its top takes the jump: a newcomer taps the finish
    // line or the podium as readily as the strip just past the glass, and a tap there that did nothing read as a fault.
    constexpr float kLandingAt = 0.5f;
    Object& landing = platform.addChild("win", {.at = {0, 0, kLandingAt}});
    landing.tag = "Glass";
    landing.setLayer("Ground");
    auto& area = landing.add<BoxCollider>({.size = {size.x, 0.2f, kPlatformLength},
                                           .centre = {0, -0.1f, kPlatformLength / 2 - kPlatformLip - kLandingAt}});
    area.setEnabled(false);
    bridge.endLanding = area;

    // The exit portal's own floor, for a player who arrives before the landing area is switched on; a little under
    // the landing area's top, so that once that is on, a tap there meets it first.
    constexpr float kUnder = 0.02f;
    Object& floor = platform.addChild("PortalFloor", {.at = {0, -kUnder, kLandingLength / 2 + kLandingAt}});
    floor.setLayer("Ground");
    const float depth = kPlatformLength - kLandingLength;
    floor.add<BoxCollider>({.size = {size.x, 0.2f, depth}, .centre = {0, -0.1f, depth / 2}});
    return platform;
}

void describeDrone(Model& m) {
    m.ovoid({.radii = {0.35f, 0.16f, 0.45f}}, palette::blue);
    m.ball(0.12f, palette::cream).at(0, 0.02f, 0.38f);
    for (const float x : {-0.45f, 0.45f}) {
        for (const float z : {-0.4f, 0.4f}) {
            m.capsule({0, 0, 0}, {x, 0.05f, z}, 0.04f, kit::parts::kSteel);
            m.cylinder(0.06f, 0.08f, palette::ink).at(x, 0.05f, z);
        }
    }
}

void describeFan(Model& m) {
    m.block({0.42f, 0.015f, 0.06f}, palette::coral, 0.007f);
}

Drone& addDrone(Object& parent) {
    Object& drone = parent.addChild("Drone", {.at = {0, kDeckHeight + 2.2f, -3}});
    auto& flying = drone.add<Drone>();
    kit::place(drone, "Body", kit::model("glass bridge drone", describeDrone));
    for (const float x : {-0.45f, 0.45f}) {
        for (const float z : {-0.4f, 0.4f}) {
            Object& fan = drone.addChild("Fan", {.at = {x, 0.15f, z}, .turn = {90, 0, 0}});
            kit::place(fan, "Blade", kit::model("glass bridge fan", describeFan), {.turn = {-90, 0, 0}});
            flying.fans.emplace_back(fan);
        }
    }
    drone.setActive(false);
    return flying;
}

void describePortal(Model& m) {
    m.torus(0.8f, 0.14f, palette::violet).turned(90, 0, 0).glowing(0.4f);
    m.disc({0.7f, 0.7f}, palette::sky, palette::violet).glowing(0.8f);
}

Portal& addPortals(Object& parent, Object& platform) {
    auto& portals = parent.addChild("Portals").add<Portal>();
    const MeshPtr ring = kit::model("glass bridge portal", describePortal);
    portals.inPortal = kit::place(portals.object(), "In", ring);
    portals.outPortal = kit::place(platform, "Out", ring, {.at = {0, 0.9f, 2.6f}});
    portals.inPortal->setActive(false);
    portals.outPortal->setActive(false);
    return portals;
}

}  // namespace

void addPlace(Object& root) {
    kit::fairground(root, {.at = {0, 0, 6},
                           .size = {9, 26},
                           .land = kit::Land::Meadow,
                           .pattern = kit::Pattern::Checks,
                           .fence = kit::FenceStyle::Pickets,
                           .seed = 4});
    Object& still = kit::scenery(root);
    // A soft blue mat under the bridge, to fall on.
    kit::rug(still, {0, 0.01f, 7}, {4.4f, 17}, palette::sky, false);
    kit::bunting(still, {-2.6f, 6.2f, 4.5f}, {2.6f, 6.2f, 4.5f});
    for (const float z : {2.5f, 8.5f, 14.5f}) {
        kit::prop(still, kit::props::lampPost, {.at = {-3.4f, 0, z}});
        kit::prop(still, kit::props::lampPost, {.at = {3.4f, 0, z}});
    }
    // Beyond the end, where the camera sees them whole.
    kit::prop(still, kit::props::balloons, {.at = {2.6f, 0, 15.5f}});

    Object& ground = root.addChild("Plane", {.at = {0, 0, 6}});
    ground.setLayer("Ground");
    ground.add<BoxCollider>({.size = {40, 1, 60}, .centre = {0, -0.5f, 0}});
}

void addBridge(GameManager& game, Object& root) {
    Object& holder = root.addChild("Bridge");
    auto& bridge = holder.add<Bridge>();
    // Slow enough for a newcomer to follow the path, and to see all of it at the end.
    bridge.flashSeconds = 0.4f;
    bridge.wholePathSeconds = 1.5f;
    game.bridge = bridge;
    bridge.leftRow = addRow(bridge, holder, "Bridge1", -kRowOffset);
    bridge.rightRow = addRow(bridge, holder, "Bridge2", kRowOffset);
    addStart(holder);
    Object& platform = addPlatform(bridge, holder);
    bridge.endPlatform = platform;
    game.myDrone = addDrone(holder);
    // Billboards beside the bridge, off the path of the camera.
    for (const Vec3& at : {Vec3(-3.1f, 0, 7), Vec3(3.1f, 0, 12)})
        game.billboardPlaces.emplace_back(holder.addChild("Billboard", {.at = at}));

    game.portal = addPortals(holder, platform);
}

void addBridgeForShow(Object& root, int pairs) {
    Object& holder = root.addChild("Bridge");
    addStart(holder);
    for (int i = 0; i < pairs; ++i) {
        for (const float x : {-kRowOffset, kRowOffset}) {
            Object& panel = holder.addChild("Panel", {.at = {x, kDeckHeight, 1.5f * static_cast<float>(i)}});
            const bool isShown = (i + (x > 0 ? 1 : 0)) % 2 == 0 && i < 2;
            kit::place(panel, "Pane", kit::model("glass bridge pane", describePane), {},
                       isShown ? Colour{0, 1, 0, 1} : kGlassTint);
            kit::place(panel, "Frame", kit::model("glass bridge frame", describeFrame));
            const float side = x < 0 ? -1 : 1;
            kit::place(panel, "Edge",
                       kit::model(side < 0 ? "glass bridge left edge" : "glass bridge right edge",
                                  [side](Model& m) { describeEdge(m, side); }));
        }
    }
}

}  // namespace funfair::glass_bridge
