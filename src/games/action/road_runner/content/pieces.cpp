#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/road_runner/content/parts.h"
#include "games/action/road_runner/hazards.h"
#include "games/action/road_runner/pads.h"
#include "kit/effects/effects.h"
#include "kit/places/parts.h"

namespace funfair::road_runner {
namespace {

using kit::Model;
namespace props = kit::props;

/// Posts stand just outside the walkway.
constexpr float kPostX = kPathHalfWidth + 0.8f;

/// Two striped posts and a beam across the walkway at `height`.
MeshPtr gantry(float height) {
    return kit::model(fmt::format("road gantry {}", height), [height](Model& m) {
        kit::parts::candyPole(m, 0.22f, height, palette::blue).at(kPostX, 0, 0).mirrored();
        m.box({2 * kPostX + 0.6f, 0.45f, 0.45f}, palette::sun, 0.15f).at(0, height, 0);
        m.cylinder(0.45f, 0.15f, palette::ink, 0.05f).at(kPostX, 0, 0).mirrored();
    });
}

Object& addSpinner(Object& parent, Vec3 at) {
    Object& spinner = parent.addChild("Spinner", {.at = at});
    spinner.setLayer(kObstacleLayer);
    return spinner;
}

/// A box of its own, so that it turns with what it hangs from.
void addHurtingBox(Object& parent, Vec3 at, Vec3 size, Vec3 turn = Vec3(0)) {
    Object& part = parent.addChild("Hurts", {.at = at, .turn = turn});
    part.setLayer(kObstacleLayer);
    part.add<BoxCollider>({.size = size, .trigger = true});
}

/// Two lines across the walkway, `reach` before and after a swing's plane, that bound where it strikes a runner: from
/// behind, a swing across the view gives no sign of how near it reaches, and a runner waits at the near line.
void addStrikeLines(Object& root, float reach) {
    kit::place(root, "StrikeLines",
               kit::model(fmt::format("road strike lines {}", reach),
                          [reach](Model& m) {
                              m.box({2 * kPathHalfWidth, 0.03f, 0.22f}, palette::coral.darker(0.25f))
                                  .at(0, 0, reach)
                                  .repeated(2, {.at = {0, 0, -2 * reach}});
                          }),
               {.at = {0, 0.03f, 0}});
}

/// A gantry fades also while the runner is hidden behind it or passes through it; what swings from it, only when the
/// camera is near, since that is what the runner has to see coming.
void addGantry(Object& root, float height, const Pose& pose = {}) {
    seeThrough(kit::place(root, "Gantry", gantry(height), pose), SeeThrough::Hiding::WhenBetweenOrWithin);
}

void addSwinging(Object& pivot, std::string name, MeshPtr mesh) {
    seeThrough(kit::place(pivot, std::move(name), std::move(mesh)), SeeThrough::Hiding::Never);
}

/// What swings from a gantry hangs from a pivot just under its beam.
Object& addHanger(Object& root, float height) {
    addGantry(root, height);
    return addSpinner(root, {0, height - 0.2f, 0});
}

void addPendulum(Object& root, const PieceOptions& options) {
    constexpr float kArm = 5.6f;
    Object& pivot = addHanger(root, 6.6f);
    auto& anchor = pivot.add<Anchor>();
    anchor.time = options.pace;
    anchor.id = static_cast<float>(options.phase);
    addSwinging(pivot, "Bob", kit::model("road pendulum", [](Model& m) {
                    m.capsule({0, 0, 0}, {0, -kArm + 0.6f, 0}, 0.09f, kit::parts::kSteel);
                    m.ball(0.8f, palette::coral).at(0, -kArm, 0).striped(palette::white, 8);
                    m.torus(0.82f, 0.1f, palette::sun).at(0, -kArm, 0);
                }));
    // A little inside the ball, so that a near miss that looks clear is clear.
    pivot.add<SphereCollider>({.radius = 0.6f, .centre = {0, -kArm, 0}, .trigger = true});
    addStrikeLines(root, 0.6f + kRunnerRadius);
}

void addHammer(Object& root, const PieceOptions& options) {
    constexpr float kArm = 4.5f;
    constexpr float kHeadRadius = 0.7f;
    constexpr float kHeadLength = 1.8f;
    Object& pivot = addHanger(root, 5.6f);
    auto& hammer = pivot.add<Hammer>();
    hammer.time = options.pace;
    hammer.id = options.phase;
    addSwinging(pivot, "Mallet", kit::model("road hammer", [](Model& m) {
                    m.capsule({0, 0, 0}, {0, -kArm + 0.5f, 0}, 0.14f, kit::parts::kTimber);
                    m.capsule({0, -kArm, -0.55f}, {0, -kArm, 0.55f}, 0.75f, palette::coral);
                    m.torus(0.74f, 0.12f, palette::white).turned(90, 0, 0).at(0, -kArm, 0);
                }));
    // Round like the mallet and a little inside it, so that a near miss that looks clear is clear: a box's corners
    // would reach past the drawn mallet towards the runner as it swings out.
    Object& head = pivot.addChild("Hurts", {.at = {0, -kArm, 0}});
    head.setLayer(kObstacleLayer);
    head.add<CapsuleCollider>({.radius = kHeadRadius, .height = kHeadLength, .along = Axis::Z, .trigger = true});
    addStrikeLines(root, kHeadLength / 2 + kRunnerRadius);
}

void addFlipper(Object& root, const PieceOptions& options) {
    constexpr float kWidth = 2 * kPathHalfWidth + 0.3f;
    Object& hinge = addSpinner(root, {-kWidth / 2, 0.05f, 0});
    auto& flipper = hinge.add<SpikeFlipper>();
    flipper.time = options.pace;
    flipper.id = options.phase;
    kit::place(hinge, "Spikes", kit::model("road flipper", [](Model& m) {
                   m.block({kWidth, 0.2f, 2}, palette::white, 0.06f).at(kWidth / 2, 0, 0);
                   m.group([](Model& row) {
                        row.cone(0.22f, 0.7f, palette::coral).at(0.45f, 0.2f, -0.6f).repeated(3, {.at = {0, 0, 0.6f}});
                    }).repeated(5, {.at = {kWidth / 5, 0, 0}});
               }));
    addHurtingBox(hinge, {kWidth / 2, 0.55f, 0}, {kWidth - 0.2f, 0.8f, 1.8f});
}

void addSweeper(Object& root, const PieceOptions& options) {
    constexpr float kLength = kPostX + kPathHalfWidth + 0.4f;
    const float side = options.phase == 0 ? 1.0f : -1.0f;
    kit::place(root, "Post",
               kit::model("road sweeper post",
                          [](Model& m) {
                              m.cylinder(0.45f, 0.9f, palette::violet).striped(palette::white, 8);
                              m.dome(Vec3(0.5f), palette::sun).at(0, 0.9f, 0);
                          }),
               {.at = {side * kPostX, 0, 0}});
    Object& spinner = addSpinner(root, {side * kPostX, 0.75f, 0});
    spinner.add<SpinY>().speed = options.pace * side;
    Object& arm = spinner.addChild("Arm", {.turn = {0, side > 0 ? 0.0f : 180.0f, 0}});
    kit::place(arm, "Bar", kit::model("road sweeper bar", [](Model& m) {
                   m.capsule({0, 0, 0}, {-kLength, 0, 0}, 0.28f, palette::coral);
                   m.ball(0.38f, palette::white).at(-kLength, 0, 0);
               }));
    addHurtingBox(arm, {-kLength / 2, 0, 0}, {kLength, 0.6f, 0.6f});
    // The circle that the bar's tip sweeps, painted on the ground: seen from behind, a bar turning flat at knee
    // height gives no sign of how far it reaches or where it is heading.
    kit::place(root, "Reach",
               kit::model("road sweeper reach", [](Model& m) { m.torus(kLength, 0.07f, palette::coral); }),
               {.at = {side * kPostX, 0.04f, 0}});
}

void addMill(Object& root, const PieceOptions& options) {
    constexpr float kHeight = 3.4f;
    constexpr float kReach = 3.1f;
    addGantry(root, kHeight);
    Object& wheel = addSpinner(root, {0, kHeight, 0});
    wheel.add<SpinX>().speed = options.pace;
    addSwinging(wheel, "Paddles", kit::model("road mill", [](Model& m) {
                    m.capsule({-kPostX, 0, 0}, {kPostX, 0, 0}, 0.3f, palette::sun);
                    m.group([](Model& paddle) {
                         paddle.box({2 * kPathHalfWidth, kReach - 0.4f, 0.25f}, palette::coral, 0.1f)
                             .at(0, -kReach / 2 - 0.2f, 0);
                         paddle.box({2 * kPathHalfWidth + 0.1f, 0.3f, 0.3f}, palette::white, 0.1f).at(0, -kReach, 0);
                     }).repeated(2, {.turn = {180, 0, 0}});
                }));
    for (const float turn : {0.0f, 180.0f}) {
        Object& paddle = wheel.addChild("Paddle", {.turn = {turn, 0, 0}});
        addHurtingBox(paddle, {0, -kReach / 2 - 0.2f, 0}, {2 * kPathHalfWidth, kReach - 0.2f, 0.4f});
    }
    addStrikeLines(root, 0.2f + kRunnerRadius);
}

void addWindmill(Object& root, const PieceOptions& options) {
    constexpr float kHeight = 3.7f;
    constexpr float kBlade = 3.3f;
    constexpr int kBlades = 3;
    constexpr float kBehind = 0.8f;
    addGantry(root, kHeight, {.at = {0, 0, kBehind}});
    kit::place(root, "Axle", kit::model("road windmill axle", [](Model& m) {
                   m.capsule({0, kHeight, 0}, {0, kHeight, kBehind}, 0.2f, palette::sun);
               }));
    Object& hub = addSpinner(root, {0, kHeight, 0});
    hub.add<SpinZ>().speed = options.pace;
    addSwinging(hub, "Blades", kit::model("road windmill", [](Model& m) {
                    m.ball(0.45f, palette::sun);
                    m.group([](Model& blade) {
                         blade.box({0.7f, kBlade - 0.3f, 0.2f}, palette::coral, 0.08f).at(0, -kBlade / 2 - 0.1f, 0);
                     }).repeated(kBlades, {.turn = {0, 0, 360.0f / kBlades}});
                }));
    for (int i = 0; i < kBlades; ++i) {
        Object& blade = hub.addChild("Blade", {.turn = {0, 0, 360.0f * i / kBlades}});
        addHurtingBox(blade, {0, -kBlade / 2 - 0.1f, 0}, {0.8f, kBlade - 0.3f, 0.4f});
    }
    addStrikeLines(root, 0.2f + kRunnerRadius);
}

void buildBall(Object& root) {
    root.name = "Ball";
    root.setLayer(kObstacleLayer);
    root.add<Bullet>().speed = 6;
    kit::prop(root, props::ball, {.at = {0, -0.45f, 0}, .scale = 0.9f, .colour = palette::coral, .castsShadow = false});
    root.add<SphereCollider>({.radius = 0.42f, .trigger = true});
}

void addCannon(Object& root, const PieceOptions& options) {
    const float side = options.phase == 0 ? 1.0f : -1.0f;
    const float x = side * (kPathHalfWidth + 2.6f);
    // It fires along its own x, across the walkway.
    Object& gun = root.addChild("Cannon", {.at = {x, 0.8f, 0}, .turn = {0, side > 0 ? 180.0f : 0.0f, 0}});
    kit::prop(gun, props::cannon, {.at = {0, -0.8f, 0}, .yaw = 90, .scale = 1.3f, .colour = palette::violet});
    auto& shoot = gun.add<Shooter>();
    shoot.duration = options.pace;
    shoot.bullet = buildBall;
}

void addSpringboard(Object& root, const PieceOptions& options) {
    kit::prop(root, props::trampoline, {.scale = 0.9f, .colour = palette::sky});
    auto& pad = root.add<JumpPath>();
    root.add<BoxCollider>({.size = {2 * kPathHalfWidth, 0.8f, 1}, .centre = {0, 0.4f, 0}, .trigger = true});
    pad.landing = root.addChild("Landing", {.at = {0, 0, options.reach}});
    // What the jump clears.
    Object& bed = root.addChild("SpikeBed", {.at = {0, 0, options.reach / 2}});
    bed.setLayer(kObstacleLayer);
    kit::place(bed, "Spikes", kit::model("road spike bed", [](Model& m) {
                   m.block({2 * kPathHalfWidth, 0.12f, 2.4f}, palette::white, 0.05f);
                   m.cone(0.2f, 0.6f, palette::coral)
                       .at(-kPathHalfWidth + 0.4f, 0.1f, -0.8f)
                       .repeated(5, {.at = {0.8f, 0, 0}})
                       .repeated(3, {.at = {0, 0, 0.8f}});
               }));
    bed.add<BoxCollider>({.size = {2 * kPathHalfWidth, 0.7f, 2.4f}, .centre = {0, 0.35f, 0}, .trigger = true});
}

void addCoin(Object& root) {
    root.add<CoinPickup>();
    kit::prop(root, props::coin, {.at = {0, 0.6f, 0}, .scale = 1.4f});
    root.add<BoxCollider>({.size = {1.2f, 1.6f, 1}, .centre = {0, 0.8f, 0}, .trigger = true});
}

}  // namespace

void seeThrough(Object& tall, SeeThrough::Hiding hiding) {
    auto& seeThrough = tall.add<SeeThrough>();
    seeThrough.fadedAlpha = 0.25f;
    // Within the frame, so that what the camera comes upon never stands solid across the view for a moment.
    seeThrough.fadeRate = 100;
    seeThrough.hiding = hiding;
}

namespace {

/// What the lose panel says when a piece's hazard hit the runner: what hit, then what to do.
std::string_view reasonOfHit(Piece piece) {
    switch (piece) {
        case Piece::Pendulum: return "The pendulum hit you!\nRun just after it swings by.";
        case Piece::Hammer: return "The hammer hit you!\nRun just after it swings by.";
        case Piece::Flipper: return "The spikes got you!\nCross while they flip away.";
        case Piece::Sweeper: return "The spinning bar hit you!\nRun just behind it.";
        case Piece::Mill: return "A paddle hit you!\nRun just after one passes.";
        case Piece::Windmill: return "A blade hit you!\nRun just after one passes.";
        case Piece::Cannon: return "A cannon ball hit you!\nLet one pass, then run.";
        case Piece::Springboard: return "The spikes got you!\nRun onto the springboard.";
        case Piece::Coin: return {};
    }
    return {};
}

}  // namespace

void addPiece(Object& parent, Piece piece, const PieceOptions& options) {
    if (const std::string_view reason = reasonOfHit(piece); !reason.empty()) parent.add<Harm>().reason = reason;
    switch (piece) {
        case Piece::Pendulum: return addPendulum(parent, options);
        case Piece::Hammer: return addHammer(parent, options);
        case Piece::Flipper: return addFlipper(parent, options);
        case Piece::Sweeper: return addSweeper(parent, options);
        case Piece::Mill: return addMill(parent, options);
        case Piece::Windmill: return addWindmill(parent, options);
        case Piece::Cannon: return addCannon(parent, options);
        case Piece::Springboard: return addSpringboard(parent, options);
        case Piece::Coin: return addCoin(parent);
    }
}

}  // namespace funfair::road_runner
