#pragma once

#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// A kind of particle effect, at a size that suits a figure. The kit's are in effects.h, and a game declares its own in
/// the same way.
struct Effect {
    using Layers = std::vector<ParticleOptions>;

    std::string_view name;
    /// Its main colour, unless another is asked for.
    Colour colour;
    Layers (*describe)(Colour colour) = nullptr;
};

struct EffectOptions {
    Vec3 at{0};
    /// Euler angles. An effect that has a direction points along +z.
    Vec3 turn{0};
    float scale = 1;
    std::optional<Colour> colour;
    bool playOnEnable = false;
    WhenDone whenDone = WhenDone::Nothing;
};

/// A new child for rules to play: `runner.deadFx = kit::effect(root, effects::stars, {.at = {0, 1, 0}})`.
ParticleSystem& effect(Object& parent, const Effect& kind, const EffectOptions& options = {});
/// The same on an object that exists already, such as the root of a pooled template. It sets that object's pose.
ParticleSystem& addEffect(Object& object, const Effect& kind, const EffectOptions& options = {});

/// Plays one round of it at a place in the world, in an object that then goes, and at the latest with `owner`.
void playEffect(Object& owner, const Effect& kind, Vec3 position, float scale = 1, std::optional<Colour> colour = {});

}  // namespace funfair::kit
