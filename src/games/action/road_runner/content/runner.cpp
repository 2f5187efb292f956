#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "games/action/road_runner/content/parts.h"
#include "games/action/road_runner/pads.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "shell/content/ragdoll.h"

namespace funfair::road_runner {
namespace {

namespace clips = kit::clips;

/// Low and tilted up enough that the runner stands in the lower third with the course ahead above it, and little of the
/// way already run shows.
const Pose kCameraStart{.at = {0, 8, -9}, .turn = {17, 0, 0}};
const Pose kCameraEnd{.at = {0, 2.4f, 5.5f}, .turn = {12, 180, 0}};
constexpr float kSpeed = 5;
/// Nearer than the first, a tall thing (see `seeThrough`) is seen through; beyond the second, it is solid.
constexpr float kSeenThroughWithin = 1.5f;
constexpr float kSolidBeyond = 4;
/// The runner's middle, above where it stands, and how far round it a gantry counts as hiding it.
const Vec3 kRunnerMiddle(0, 0.9f, 0);
constexpr float kRunnerReach = 0.6f;

}  // namespace

kit::Figure& addRunnerFigure(Object& parent, const Pose& pose) {
    kit::Figure& figure = kit::playerFigure(parent, pose);
    figure.movesBy("speed");
    figure.addStates({{"Die", clips::death(1)},
                      {"Dance1", clips::dance(0)},
                      {"Dance2", clips::dance(1)},
                      {"Dance3", clips::cheer()}});
    figure.animator().addState("Jump", clips::jump()).lasting(JumpPath::kSeconds).thenReturn();
    return figure;
}

Runner& addRunner(Object& parent) {
    Object& object = parent.addChild("Player");
    object.tag = "Player";
    auto& runner = object.add<Runner>();
    runner.speed = kSpeed;
    runner.capsule = object.add<CapsuleCollider>({.radius = kRunnerRadius, .height = 1.6f, .centre = {0, 0.8f, 0}});
    object.add<Rigidbody>({.kinematic = true, .gravity = false});

    runner.body = object.addChild("Body");
    kit::Figure& figure = addRunnerFigure(*runner.body);
    runner.animator = figure.animator();
    runner.ragdoll = shell::addRagdoll(figure);

    runner.camStart = object.addChild("CamStart", kCameraStart);
    runner.camEnd = object.addChild("CamEnd", kCameraEnd);
    runner.hitFx = kit::effect(object, kit::effects::stars, {.at = {0, 1, 0}, .scale = 1.3f});
    kit::effect(object, kit::effects::dustTrail, {.playOnEnable = true});
    return runner;
}

RunnerCamera& addCamera(Object& parent, Runner& runner) {
    Object& eye = parent.addChild("Camera", kCameraStart);
    eye.tag = Camera::kMainTag;
    auto& follow = eye.add<RunnerCamera>();
    follow.player = runner;
    follow.target = runner.object();
    follow.following = FollowCamera::Following::Off;
    // The runner starts at the origin, so its starting offset is where the camera starts.
    follow.offset = follow.originalOffset = kCameraStart.at;
    eye.add<Camera>({.fieldOfView = 68});
    // The gantries and what swings from them, which it passes close over as it follows the runner under them, are seen
    // through while that near, so that none sweeps across the view.
    auto& sight = eye.add<ClearSight>();
    sight.target = runner.object();
    sight.sightPoints = {kRunnerMiddle};
    sight.sightRadius = kRunnerReach;
    sight.nearReach = kSeenThroughWithin;
    sight.solidBeyond = kSolidBeyond;
    return follow;
}

}  // namespace funfair::road_runner
