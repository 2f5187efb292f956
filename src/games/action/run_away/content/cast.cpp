/*
 * Builds the runner, the pursuers and the wall that the game manager is given. Runner and pursuer
 * share a layout: an object with the game component, a Model child with the figure, and an
 * AnimationHandle on that child through which the component reaches the animator. States are added
 * by name here, and GameManager plays some of them by the same names, so the two must agree.
 */
#include "games/action/run_away/content/parts.h"
#include "kit/effects/effects.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/widgets/hud.h"

namespace funfair::run_away {
namespace {

namespace clips = kit::clips;
namespace effects = kit::effects;

constexpr float kImposterScale = 0.66f;
constexpr float kRunnerScale = 1.35f;
/// The bite's clip snaps shut this far through.
constexpr float kBiteImpact = 0.6f;
constexpr Colour kImposterColours[] = {palette::grass, palette::violet, palette::orange};

/// Low enough that the pursuers lying behind it, dazed, can be seen over it.
constexpr float kWallHeight = 1.0f;

AnimationHandle& addModel(Object& parent, kit::Figure& figure) {
    auto& handle = parent.add<AnimationHandle>();
    // The manager sets this same "speed" parameter: 1 to set the runner off, 0 to halt the
    // pursuers after a loss.
    figure.movesBy("speed", "Run");
    handle.animator = figure.animator();
    return handle;
}

}  // namespace

Runner& addPlayer(Object& parent) {
    Object& object = parent.addChild("Player");
    auto& player = object.add<Runner>();
    Object& model = object.addChild("Model");
    kit::Figure& figure = kit::playerFigure(model, {.scale = Vec3(kRunnerScale)});
    player.animator = addModel(model, figure);
    figure.addStates({{"Die", clips::death(1)}, {"Flip", clips::roll()}, {"Dance", clips::dance(0)}});
    player.deathFx = kit::effect(object, effects::stars, {.at = {0, 1.2f, 0}, .scale = 1.3f});
    kit::effect(object, effects::dustTrail, {.playOnEnable = true});
    return player;
}

kit::Figure& addPursuerFigure(Object& parent, int number, const Pose& pose) {
    Pose scaled = pose;
    scaled.scale *= kImposterScale;
    kit::Figure& figure = kit::boss(parent, kit::Boss::Chomper, scaled);
    // Wraps round the three colours, so number 3 would take the first again. The number must not
    // be negative.
    figure.renderer().tint = kImposterColours[number % std::size(kImposterColours)];
    return figure;
}

Pursuer& addImposter(Object& parent, int number, float windUp) {
    Object& object = parent.addChild("Pursuer");
    auto& imposter = object.add<Pursuer>();
    imposter.attackTime = windUp;
    Object& model = object.addChild("Model");
    kit::Figure& figure = addPursuerFigure(model, number);
    imposter.animationHandle = addModel(model, figure);
    figure.addStates({{"Die", clips::death(number)}});
    // Stretches the clip so that the jaws shut as the wind-up ends: 0.95 / 0.6 makes it about 1.58
    // seconds long, and 0.6 of that is 0.95 again.
    figure.animator().addState("Bite", clips::bite()).lasting(windUp / kBiteImpact).looping(false);
    figure.animator().addState("Sing", clips::laugh()).onUpperLayer();
    // Stars that circle over the pursuer that ran into the wall, until the level ends: what the runner turns to watch.
    imposter.deathFx = kit::effect(object, effects::dizzy, {.at = {0, 1.5f, 0}, .scale = 4});
    imposter.warningFill = kit::worldBar(object, {0, 3.4f, 0}, 2.2f, palette::coral);
    return imposter;
}

Object& addWall(Object& parent) {
    const MeshPtr mesh = kit::model("run away wall", [](kit::Model& m) {
        constexpr int kPads = 9;
        constexpr float kWidth = 2 * kTrackHalfWidth + 1;
        constexpr float kPad = kWidth / kPads;
        for (int i = 0; i < kPads; ++i) {
            const Colour colour = i % 2 ? palette::white : palette::coral;
            // Centres the row on x 0: the width is 12.2, each of the nine pads takes about 1.36,
            // and their middles run from -5.42 to 5.42.
            m.block({kPad - 0.05f, kWallHeight, 0.9f}, colour, 0.25f).at((i + 0.5f) * kPad - kWidth / 2, 0, 0);
        }
        m.block({kWidth + 0.3f, 0.35f, 1.1f}, palette::sun, 0.15f).at(0, kWallHeight, 0);
    });
    Object& wall = kit::place(parent, "Wall", mesh);
    // Hidden until a win puts it in the runner's way.
    wall.setActive(false);
    return wall;
}

}  // namespace funfair::run_away
