/*
 * Turns a described effect into particle systems: the first layer sits on the effect's own object
 * and the others on children of it. `playEffect` goes through `effect` and `addEffect`, then
 * adjusts the result before it starts. The first system is returned and stands for the whole
 * effect.
 */
#include "kit/effects/effect.h"

namespace funfair::kit {

ParticleSystem& addEffect(Object& object, const Effect& kind, const EffectOptions& options) {
    object.setLocalPose({.at = options.at, .turn = options.turn, .scale = Vec3(options.scale)});
    Effect::Layers layers = kind.describe(options.colour.value_or(kind.colour));
    for (ParticleOptions& layer : layers) layer.playOnEnable = options.playOnEnable;
    // `at` throws if the description has no layers. Only the first layer gets `whenDone`, since
    // its object holds the others.
    layers.at(0).whenDone = options.whenDone;
    auto& first = object.add<ParticleSystem>(std::move(layers[0]));
    for (ParticleOptions& layer : std::span(layers).subspan(1)) {
        object.addChild("Layer").add<ParticleSystem>(std::move(layer));
    }
    return first;
}

ParticleSystem& effect(Object& parent, const Effect& kind, const EffectOptions& options) {
    return addEffect(parent.addChild(std::string(kind.name)), kind, options);
}

void playEffect(Object& owner, const Effect& kind, Vec3 position, float scale, std::optional<Colour> colour) {
    if (!owner.isActiveInTree()) return;
    auto& system = effect(owner, kind, {.scale = scale, .colour = colour, .whenDone = WhenDone::Destroy});
    // Placed in the world after creation, because the pose in the options is relative to the
    // owner.
    system.object().setPosition(position);
    system.object().setRotation(Quat());
    // Must come before `play()`. `playOnEnable` was left false, so nothing has started, and even a
    // looping fire or trail ends after one round.
    for (const auto& layer : system.object().getAllInChildren<ParticleSystem>()) layer->loop = false;
    system.play();
}

}  // namespace funfair::kit
