#pragma once

#include <optional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A value that each particle draws for itself: `.life = {0.4f, 0.8f}`, or `.life = 1` for the same in all.
struct Between {
    Between(float value) : low(value), high(value) {}
    Between(float low, float high) : low(low), high(high) {}

    float at(float t) const { return low + (high - low) * t; }

    float low;
    float high;
};

/// Where particles are born, about the object's origin. `extent` gives it its reach along each axis.
enum class ParticleSource {
    Ball,
    Box,
    /// These two lie in the xz plane.
    Disc,
    Ring,
};

enum class ParticleFacing {
    /// Flat towards the camera, and spinning in that plane.
    Camera,
    /// Spinning about an axis of its own: confetti, debris.
    Tumbling,
    /// With its +y along its motion: sparks, rain.
    Motion,
    /// Turned as the object was, and spinning about its y. A particle with no mesh lies flat: ripples, shock rings.
    Emitter,
};

enum class WhenDone { Nothing, Deactivate, Destroy };

/// What a ParticleSystem emits. Lengths grow with the object's scale; angles are degrees.
struct ParticleOptions {
    /// With none, each particle is a unit square with the material's texture.
    MeshPtr mesh;
    Material material;
    ParticleFacing facing = ParticleFacing::Camera;

    /// How many come at once, at the start of each round.
    int burst = 0;
    /// How many come in each second of a round, and for each unit that the object travels in it.
    float rate = 0;
    float ratePerDistance = 0;
    /// The length of a round. A system that only bursts, and does not loop, is done when its particles are.
    float duration = 1;
    bool loop = false;
    /// Before the first round.
    float delay = 0;

    ParticleSource source = ParticleSource::Ball;
    Vec3 extent{0};
    /// They leave up to `spread` away from this direction, in the object's space; 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    Between speed = 0;
    /// A further speed straight away from the source's centre; negative draws them in. On a ring with no extent it is
    /// level and every way.
    Between outwardSpeed = 0;
    /// The downward acceleration; negative rises.
    float gravity = 0;
    /// The speed falls by e to the power of this each second.
    float drag = 0;
    /// How far they flutter from side to side.
    float sway = 0;

    Between life = 1;
    Between size = 1;
    /// Multiplies the size along the particle's own axes.
    Vec3 stretch{1};
    /// The angle that each starts at.
    Between turn = 0;
    /// Degrees a second, either way round.
    Between spin = 0;
    /// Each particle is tinted with one of these; with none it is white.
    std::vector<Colour> colours;
    /// The colour that all have blended into when they die.
    std::optional<Colour> endColour;
    /// Factors over a life that runs from 0 to 1. An empty curve is 1 throughout.
    Curve sizeOverLife;
    Curve alphaOverLife;

    /// Whether they move with the object, instead of staying where they were born.
    bool local = false;
    bool playOnEnable = false;
    /// What becomes of the object once this system and those below it have played out.
    WhenDone whenDone = WhenDone::Nothing;
    /// Whether it goes on while game time is slowed or halted.
    bool unscaledTime = false;
};

}  // namespace engine
