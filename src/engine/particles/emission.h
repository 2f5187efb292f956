#pragma once

#include <cstdint>
#include <functional>

#include "engine/particles/particle_options.h"

namespace engine {

/// One particle as it is to be drawn: `matrix` places a mesh of unit size.
struct Particle {
    Mat4 matrix;
    Colour colour;
};

/// The particles that a system emitted in one frame. Everything about them follows from this and the options.
struct Emission {
    /// Where the emitter is, or was.
    struct Origin {
        Vec3 position;
        Quat rotation;
        float scale = 1;
    };

    std::uint64_t seed = 0;
    int count = 0;
    /// They were born evenly over `period` seconds up to `time`, while the emitter came by `travel` to `origin`.
    double time = 0;
    float period = 0;
    Vec3 travel;
    Origin origin;

    /// Visits those that are alive at `now`.
    void forEachParticle(const ParticleOptions& options, double now, Quat view,
                         const std::function<void(const Particle&)>& visit) const;
};

}  // namespace engine
