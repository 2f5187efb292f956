#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/party/marbles/content/parts.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"

namespace funfair::Marbles {

using kit::Model;

const kit::Prop kMarble{"Marble", palette::sky, kit::Body::Ball, [](Model& m, Colour colour) {
                            m.ball(0.5f, colour);
                            m.torus(0.36f, 0.07f, palette::white).turned(70, 0, 25);
                            m.ball(0.13f, palette::white).at(-0.2f, 0.26f, -0.28f).glowing();
                        }};

const std::array<Colour, 5> kMarbleColours{palette::coral, palette::sky, palette::sun, palette::grass, palette::violet};

namespace {

/// The player stands to the left of the line that the marbles are thrown along, so as not to hide the pit.
const Vec3 kPlayerAt(-0.5f, 0, -0.1f);
/// Where the marble in hand floats, clear of everything.
const Vec3 kSpawnAt(0, 0.85f, 0.3f);
/// Behind the player, looking down at the field. Its pitch also sets how steeply a marble is thrown.
const Vec3 kEyeAt(0.3f, 4.3f, -3.8f);
constexpr float kEyePitch = 35;
constexpr float kFieldOfView = 60;
/// Where the hidden marbles wait, well away from any pit.
const Vec3 kReserveAt(-2.6f, 0.4f, -1.8f);

/// The field inside the fence, whose middle is ahead of the player.
const Vec2 kFieldSize(8, 14);
const Vec3 kFieldAt(0, 0, 4);

/// A marble's radius in play.
constexpr float kMarbleRadius = 0.05f;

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
constexpr float kRimHeight = 0.34f;
constexpr int kRimPlanks = 18;
constexpr int kSides = 24;
/// How far the resting marble's centre is above the target area: the pit's height.
constexpr float kPitHeight = 0.01f + kMarbleRadius;

/// The bed of sand, as (radius, height) from the hole out to the rim: a small steep cup, then a long gentle slope.
std::vector<Vec2> bedProfile(float radius) {
    return {{0, 0.01f}, {0.1f, 0.025f}, {0.2f, 0.07f}, {radius, 0.07f + 0.22f * (radius - 0.2f)}};
}

/// The surface swept by a profile about y, as a collider's triangles.
std::shared_ptr<const CollisionMesh> revolved(const std::vector<Vec2>& profile) {
    std::vector<Vec3> vertices{{0, profile.front().y, 0}};
    for (std::size_t ring = 1; ring < profile.size(); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * maths::kPi * static_cast<float>(side) / kSides;
            vertices.emplace_back(profile[ring].x * std::cos(angle), profile[ring].y,
                                  profile[ring].x * std::sin(angle));
        }
    }
    std::vector<std::uint32_t> indices;
    const auto at = [](std::size_t ring, int side) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * kSides + (side % kSides));
    };
    for (int side = 0; side < kSides; ++side) indices.insert(indices.end(), {0, at(1, side + 1), at(1, side)});
    for (std::size_t ring = 1; ring + 1 < profile.size(); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            indices.insert(indices.end(), {at(ring, side), at(ring, side + 1), at(ring + 1, side + 1)});
            indices.insert(indices.end(), {at(ring, side), at(ring + 1, side + 1), at(ring + 1, side)});
        }
    }
    return CollisionMesh::surface(std::move(vertices), std::move(indices));
}

void describeSandpit(Model& m, float radius, Colour sand, Colour rim) {
    const float outside = radius + kRimThickness;
    std::vector<Vec2> bed = bedProfile(radius);
    std::reverse(bed.begin(), bed.end());
    m.lathe(bed, sand);
    m.lathe({{outside, 0}, {outside, kRimHeight}, {radius, kRimHeight}, {radius, 0.05f}}, rim)
        .striped(palette::white, kRimPlanks / 2);
    m.disc({0.09f, 0.09f}, palette::ink.lighter(0.1f), sand.darker(0.3f)).turned(-90, 0, 0).at(0, 0.015f, 0);
    m.torus(BallPit::kReach, 0.012f, palette::coral).at(0, 0.072f, 0);
}

void describeAim(Model& m) {
    m.cone(0.1f, 0.22f, palette::coral).turned(180, 0, 0).at(0, 0.22f, 0).glowing();
    m.torus(0.1f, 0.025f, palette::white).at(0, 0.23f, 0);
}

/// The target area: the sandpit with its colliders, and the pit with the aim marker as its first child.
Object& addTargetArea(Object& root, const Sandpit& pit, Colour sand, Colour rim) {
    Object& area = root.addChild("Target", {.at = pit.at});
    const float radius = pit.radius;
    kit::place(area, "Sandpit", kit::model(fmt::format("marbles sandpit {}", radius), [radius, sand, rim](Model& m) {
                   describeSandpit(m, radius, sand, rim);
               }));
    area.add<MeshCollider>({.mesh = revolved(bedProfile(radius)), .material = {.friction = 0.8f}});
    // The rim stops a marble dead and lets it slide down, rather than roll up and over.
    const float plank = 2 * (radius + kRimThickness) * std::tan(maths::kPi / kRimPlanks) + 0.02f;
    for (int i = 0; i < kRimPlanks; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / kRimPlanks;
        Object& side = area.addChild(fmt::format("Rim{}", i), {.turn = {0, yaw, 0}});
        side.add<BoxCollider>({.size = {plank, kRimHeight, kRimThickness},
                               .centre = {0, kRimHeight / 2, radius + kRimThickness / 2},
                               .material = {.friction = 0}});
    }
    Object& hole = area.addChild("Pit", {.at = {0, kPitHeight, 0}});
    hole.add<BallPit>();
    Object& aim = kit::place(hole, "Aim", kit::model("marbles aim", describeAim), {.at = {0, 0.45f, 0}});
    aim.setActive(false);
    return area;
}

void addMarbles(Object& root, ThrowMarblesController& game) {
    Object& reserve = root.addChild("Reserve", {.at = kReserveAt});
    for (std::size_t i = 0; i < kMarbleColours.size(); ++i) {
        Object& marble = kit::place(reserve, fmt::format("Marble{}", i), kit::propMesh(kMarble, kMarbleColours[i]),
                                    {.at = {0.3f * static_cast<float>(i), 0, 0}, .scale = Vec3(0.1f)});
        auto& drag = marble.add<DragMarble>();
        drag.m_rigidbody = marble.add<Rigidbody>(
            {.mass = 0.05f, .kinematic = true, .gravity = false, .angularDrag = 4, .swept = true});
        marble.add<SphereCollider>({.radius = 0.5f, .material = {.friction = 0.7f, .bounce = 0.15f}});
        marble.setActive(false);
        game.arrPrefabMarble.push_back(marble);
    }
}

/// Each level is played somewhere else.
void addPlace(Object& root, int level) {
    Object& place = root.addChild("Place");
    // Whatever flies over the fence still lands on something, and so settles.
    place.addChild("Catch").add<BoxCollider>({.size = {200, 1, 200}, .centre = {0, -0.5f, 0}});
    Object& props = kit::scenery(place);
    if (level == 0) {
        kit::fairground(place, {.at = kFieldAt, .size = kFieldSize, .solid = true, .seed = 3});
        kit::prop(props, kit::props::bucket, {.at = {-2.4f, 0, 2.2f}, .yaw = 20, .colour = palette::sky});
        kit::prop(props, kit::props::balloons, {.at = {2.6f, 0, 7.5f}, .yaw = -30});
        kit::prop(props, kit::props::bench, {.at = {-2.9f, 0, 6.5f}, .yaw = 90});
        kit::prop(props, kit::props::flowers, {.at = {2.4f, 0, 1.4f}});
        kit::prop(props, kit::props::toadstool, {.at = {-1.8f, 0, 9.0f}, .yaw = 40});
    } else {
        kit::fairground(place, {.at = kFieldAt,
                                .size = kFieldSize,
                                .mood = kit::Mood::Sunset,
                                .land = kit::Land::Beach,
                                .pattern = kit::Pattern::Planks,
                                .fence = kit::FenceStyle::Rope,
                                .solid = true,
                                .seed = 8});
        kit::prop(props, kit::props::parasol, {.at = {-2.6f, 0, 3.0f}, .yaw = 15});
        kit::prop(props, kit::props::swimRing, {.at = {2.5f, 0, 2.0f}, .yaw = -20});
        kit::prop(props, kit::props::palm, {.at = {3.0f, 0, 9.5f}});
        kit::prop(props, kit::props::bucket, {.at = {-2.2f, 0, 8.0f}, .yaw = -35, .colour = palette::coral});
        kit::prop(props, kit::props::boat, {.at = {2.6f, 0, 6.0f}, .yaw = 70});
    }
}

void addCamera(Object& root, ThrowMarblesController& game, const kit::Figure& player) {
    Object& eye = root.addChild("Camera", {.at = kEyeAt, .turn = {kEyePitch, 0, 0}});
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<CameraThrowMarbles>();
    camera.CameraHandle = eye.add<Camera>({.fieldOfView = kFieldOfView});
    camera.m_PositonPitBall = game.positionGround->find("Pit");
    camera.m_PositionMoveFirstgame = root.addChild("FirstView", {.at = {0, 2.4f, -1.6f}});
    // In front of the player, who turns towards the camera at the end.
    camera.m_PositionMoveEndgame = root.addChild("EndView", {.at = kPlayerAt + Vec3(-1.5f, 1.5f, -1.9f)});
    camera.m_Bot = player.object().addChild("Head", {.at = {0, 1.15f, 0}});
}

}  // namespace

void addField(Object& root, ThrowMarblesController& game, int level) {
    addPlace(root, level);
    const Sandpit& pit = kSandpits[std::clamp(level, 0, 1)];
    game.positionGround = level == 0 ? addTargetArea(root, pit, palette::sand, palette::wood)
                                     : addTargetArea(root, pit, palette::sand.lighter(0.15f), palette::sky);
    game.positionSpawn = root.addChild("Spawn", {.at = kSpawnAt});
    addMarbles(root, game);

    kit::Figure& player = kit::playerFigure(root, {.at = kPlayerAt});
    kit::addMatchStates(player);
    game.animatorPlayer = player.animator();
    addCamera(root, game, player);
}

}  // namespace funfair::Marbles
