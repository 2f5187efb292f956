#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/party/marbles/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"

namespace funfair::marbles {
namespace {

using kit::Model;

/// A marble's radius in play, at the rules' scale of a tenth.
constexpr float kMarbleRadius = 0.07f;
constexpr float kModelRadius = kMarbleRadius * 10;

}  // namespace

const kit::Prop kMarble{
    "Marble", palette::sky, kit::Body::Ball, [](Model& m, Colour colour) {
        m.ball(kModelRadius, colour);
        m.torus(kModelRadius * 0.72f, kModelRadius * 0.14f, palette::white).turned(70, 0, 25);
        m.ball(kModelRadius * 0.26f, palette::white).at(Vec3(-0.4f, 0.52f, -0.56f) * kModelRadius).glowing();
    }};

const std::array<Colour, 5> kMarbleColours{palette::sky, palette::sun, palette::violet, palette::pink, palette::orange};

namespace {

/// The player stands to the left of the line that the marbles are thrown along, so as not to hide the pit.
const Vec3 kPlayerAt(-1.15f, 0, 0.9f);
/// Where the marble in hand floats, clear of everything.
const Vec3 kSpawnAt(0, 0.85f, 0.3f);
/// Behind the player, looking down at the field. Its pitch also sets how steeply a marble is thrown.
const Vec3 kEyeAt(0.15f, 4.4f, -4.2f);
constexpr float kEyePitch = 35;
constexpr float kFieldOfView = 44;
/// Where the hidden marbles wait, well away from any pit.
const Vec3 kReserveAt(-2.6f, 0.4f, -1.8f);

/// The field inside the fence, whose middle is ahead of the player.
const Vec2 kFieldSize(9, 12.5f);
const Vec3 kFieldAt(0, 0, 2.75f);

/// A sandpit: a round wooden rim around a bed of sand that slopes down to the hole in its middle.
struct Sandpit {
    /// Of the rim's inside.
    float radius;
    Vec3 at;
};
/// The first level's pit stands where a swipe of about a third of the screen lands; the second's moves within a box
/// that begins a little nearer.
constexpr std::array kSandpits{Sandpit{0.7f, {0, 0, 4.7f}}, Sandpit{0.55f, {0.125f, 0, 3.9f}}};
constexpr float kRimThickness = 0.1f;
/// The rim's top stands this far over the sand's edge, and a slope of turf this wide runs up to it from the grass,
/// so that a marble rolling in rides up and over into the sand instead of stopping at a wall.
constexpr float kLipOverSand = 0.1f;
constexpr float kRampWidth = 0.4f;
constexpr int kRimPlanks = 18;
/// How far the resting marble's centre is above the target area: the pit's height.
constexpr float kPitHeight = 0.01f + kMarbleRadius;
constexpr float kHandRingRadius = 0.16f;
constexpr float kHandRingPulse = 0.15f;
constexpr float kHandRingRate = 6;
/// The aim marker hovers over the hole, bobbing.
constexpr float kAimHeight = 0.5f;
constexpr float kAimBob = 0.07f;
constexpr float kAimBobRate = 5;

/// The bed of sand, as (radius, height) from the hole out to the rim: a small steep cup, then a long gentle slope.
std::vector<Vec2> bedProfile(float radius) {
    return {{0, 0.01f}, {0.1f, 0.025f}, {0.2f, 0.07f}, {radius, 0.07f + 0.22f * (radius - 0.2f)}};
}

float lipHeight(float radius) {
    return bedProfile(radius).back().y + kLipOverSand;
}

/// The rim, from the grass outside to the sand's edge: a slope up, a flat top, and a short drop inside.
std::vector<Vec2> rimProfile(float radius) {
    const float outside = radius + kRimThickness;
    const float lip = lipHeight(radius);
    return {{outside + kRampWidth, 0}, {outside, lip}, {radius, lip}, {radius, bedProfile(radius).back().y}};
}

void describeSandpit(Model& m, float radius, Colour sand, Colour rim) {
    std::vector<Vec2> bed = bedProfile(radius);
    std::reverse(bed.begin(), bed.end());
    m.lathe(bed, sand);
    m.lathe(rimProfile(radius), rim).striped(palette::white, kRimPlanks / 2);
    m.disc({0.13f, 0.13f}, palette::ink.lighter(0.1f), sand.darker(0.35f)).turned(-90, 0, 0).at(0, 0.03f, 0);
    m.torus(BallPit::kReach, 0.018f, palette::white).at(0, 0.078f, 0);
}

/// An arrow that points down at the hole.
void describeAim(Model& m) {
    m.cone(0.16f, 0.3f, palette::coral).turned(180, 0, 0).at(0, 0.3f, 0);
    m.cylinder(0.07f, 0.3f, palette::coral).at(0, 0.3f, 0);
    m.torus(0.16f, 0.03f, palette::white).at(0, 0.31f, 0);
}

/// The target area: the sandpit with its colliders, and the pit with the aim marker as its first child.
Object& addTargetArea(Object& root, const Sandpit& pit, Colour sand, Colour rim) {
    Object& area = root.addChild("Target", {.at = pit.at});
    const float radius = pit.radius;
    kit::place(area, "Sandpit", kit::model(fmt::format("marbles sandpit {}", radius), [radius, sand, rim](Model& m) {
                   describeSandpit(m, radius, sand, rim);
               }));
    // One surface from the hole out over the rim to the grass, as it is drawn.
    std::vector<Vec2> surface = bedProfile(radius);
    const std::vector<Vec2> over = rimProfile(radius);
    surface.insert(surface.end(), over.rbegin() + 1, over.rend());
    area.add<MeshCollider>({.mesh = CollisionMesh::lathe(surface), .material = {.friction = 0.8f}});
    Object& hole = area.addChild("Pit", {.at = {0, kPitHeight, 0}});
    hole.add<BallPit>();
    Object& aim = hole.addChild("Aim", {.at = {0, kAimHeight, 0}});
    kit::moving(aim, kit::model("marbles aim", describeAim), [](float seconds) {
        return Pose{.at = {0, kAimBob * std::sin(seconds * kAimBobRate), 0}, .turn = {0, seconds * 90, 0}};
    });
    aim.setActive(false);
    return area;
}

/// A ring that pulses round the marble in hand, facing the camera, until the first touch.
Object& addHandRing(Object& root) {
    Object& ring = root.addChild("HandRing", {.at = kSpawnAt});
    const MeshPtr mesh = kit::model("marbles hand ring", [](Model& m) {
        m.torus(kHandRingRadius, 0.012f, palette::white).turned(kEyePitch - 90, 0, 0).glowing();
    });
    kit::moving(ring, mesh, [](float seconds) {
        return Pose{.scale = Vec3(1 + kHandRingPulse * std::sin(seconds * kHandRingRate))};
    });
    return ring;
}

void addMarbles(Object& root, MarblesController& game) {
    Object& reserve = root.addChild("Reserve", {.at = kReserveAt});
    for (std::size_t i = 0; i < kMarbleColours.size(); ++i) {
        Object& marble = kit::place(reserve, fmt::format("Marble{}", i), kit::propMesh(kMarble, kMarbleColours[i]),
                                    {.at = {0.3f * static_cast<float>(i), 0, 0}, .scale = Vec3(0.1f)});
        auto& drag = marble.add<DragMarble>();
        drag.marbleBody = marble.add<Rigidbody>(
            {.mass = 0.05f, .kinematic = true, .gravity = false, .angularDrag = 4, .swept = true});
        marble.add<SphereCollider>({.radius = kModelRadius, .material = {.friction = 0.7f, .bounce = 0.15f}});
        marble.setActive(false);
        game.marbleObjects.push_back(marble);
    }
}

/// Each level is played somewhere else.
void addPlace(Object& root, int level) {
    Object& place = root.addChild("Place");
    // Whatever flies over the fence still lands on something, and so settles.
    place.addChild("Catch").add<BoxCollider>({.size = {200, 1, 200}, .centre = {0, -0.5f, 0}});
    Object& props = kit::scenery(place);
    if (level == 0) {
        kit::fairground(place, {.at = kFieldAt,
                                .size = kFieldSize,
                                .colour = palette::grass,
                                .second = palette::grass.darker(0.08f),
                                .solid = true,
                                .seed = 3});
        kit::prop(props, kit::props::duck, {.at = {-1.6f, 0, 2.9f}, .yaw = 40, .scale = 0.8f});
        kit::prop(props, kit::props::flowers, {.at = {1.5f, 0, 2.2f}});
        kit::prop(props, kit::props::bench, {.at = {-2.3f, 0, 6.6f}, .yaw = 90});
        kit::prop(props, kit::props::balloons, {.at = {2.3f, 0, 7.0f}, .yaw = -30});
        kit::prop(props, kit::props::toadstool, {.at = {-1.9f, 0, 8.4f}, .yaw = 40});
        kit::prop(props, kit::props::cart, {.at = {1.0f, 0, 8.6f}, .yaw = 200});
    } else {
        kit::fairground(place, {.at = kFieldAt,
                                .size = kFieldSize,
                                .mood = kit::Mood::Sunset,
                                .land = kit::Land::Beach,
                                .pattern = kit::Pattern::Planks,
                                .fence = kit::FenceStyle::Rope,
                                .solid = true,
                                .seed = 8});
        kit::prop(props, kit::props::bucket,
                  {.at = {-1.5f, 0, 2.8f}, .yaw = -35, .scale = 0.7f, .colour = palette::coral});
        kit::prop(props, kit::props::swimRing, {.at = {1.6f, 0, 2.3f}, .yaw = -20, .scale = 0.7f});
        kit::prop(props, kit::props::parasol, {.at = {-2.2f, 0, 7.0f}, .yaw = 15});
        kit::prop(props, kit::props::boat, {.at = {2.4f, 0, 7.8f}, .yaw = 70});
        kit::prop(props, kit::props::palm, {.at = {-0.8f, 0, 9.6f}});
    }
}

void addCamera(Object& root, MarblesController& game, const kit::Figure& player) {
    Object& eye = root.addChild("Camera", {.at = kEyeAt, .turn = {kEyePitch, 0, 0}});
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<MarblesCamera>();
    camera.eye = eye.add<Camera>({.fieldOfView = kFieldOfView});
    camera.pitMark = game.targetArea->find("Pit");
    camera.firstView = root.addChild("FirstView", {.at = {0, 2.4f, -1.6f}});
    // In front of the player, who turns towards the camera at the end.
    camera.endView = root.addChild("EndView", {.at = kPlayerAt + Vec3(-1.5f, 1.5f, -1.9f)});
    camera.botMark = player.object().addChild("Head", {.at = {0, 1.15f, 0}});
}

}  // namespace

Ref<Object> addField(Object& root, MarblesController& game, int level) {
    Ref<Object> handRing;
    addPlace(root, level);
    const Sandpit& pit = kSandpits[std::clamp(level, 0, 1)];
    game.targetArea = level == 0 ? addTargetArea(root, pit, palette::sand, palette::wood)
                                 : addTargetArea(root, pit, palette::sand.lighter(0.15f), palette::sky);
    game.spawnPlace = root.addChild("Spawn", {.at = kSpawnAt});
    handRing = addHandRing(root);
    addMarbles(root, game);

    kit::Figure& player = kit::playerFigure(root, {.at = kPlayerAt});
    // The only figure here needs no marker, whose arrow would hang over the field from this camera.
    player.object().find("Marker")->setActive(false);
    kit::addMatchStates(player);
    player.addAction("Throw", kit::clips::toss());
    game.animatorPlayer = player.animator();
    addCamera(root, game, player);
    return handRing;
}

}  // namespace funfair::marbles
