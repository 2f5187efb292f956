/*
 * Builds the player's object for the timed run: figure, capsule, body, effects and the Runner
 * component, whose references it fills. The figure has its own function because the cover picture
 * shows it without a Runner.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/action/timed_run/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"

namespace funfair::timed_run {
namespace {

namespace clips = kit::clips;

constexpr float kSpeed = 6;

}  // namespace

kit::Figure& addRunnerFigure(Object& parent, const Pose& pose) {
    kit::Figure& figure = kit::playerFigure(parent, pose);
    figure.movesBy("speed");
    // Runner cross-fades to these states by name and makes Dance1 to Dance3 from a number, so a
    // change of names or count must be made there too.
    figure.addStates({{"Die", clips::death(0)},
                      {"RunningEndGame", clips::run()},
                      {"Dance1", clips::dance(0)},
                      {"Dance2", clips::dance(2)},
                      {"Dance3", clips::cheer()}});
    return figure;
}

Runner& addRunner(Object& parent) {
    // It waits facing the camera.
    Object& object = parent.addChild("Player", {.at = {kLaneX, 0, kStartZ}, .turn = {0, 180, 0}});
    object.tag = "Player";
    auto& runner = object.add<Runner>();
    runner.speed = kSpeed;
    // Centred at half its height, the capsule reaches from the feet at 0 up to 1.6.
    runner.capsule = object.add<CapsuleCollider>({.radius = 0.35f, .height = 1.6f, .centre = {0, 0.8f, 0}});
    // Kinematic, since Runner sets the position itself.
    object.add<Rigidbody>({.kinematic = true, .gravity = false});
    runner.animator = addRunnerFigure(object).animator();
    runner.hitFx = kit::effect(object, kit::effects::stars, {.at = {0, 1, 0}, .scale = 1.3f});
    kit::effect(object, kit::effects::dustTrail, {.playOnEnable = true});
    return runner;
}

}  // namespace funfair::timed_run
