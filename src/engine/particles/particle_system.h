#pragma once

#include <functional>
#include <vector>

#include "engine/particles/emission.h"
#include "engine/render/drawable.h"

namespace engine {

/// Bursts and streams of particles. An effect of several layers is a system with others on the objects below it; play,
/// stop, clear and isPlaying take those in.
///
///     puff.add<ParticleSystem>({.mesh = ball, .burst = 12, .speed = {2, 4}, .drag = 3, .life = 0.5f}).play();
///
/// Below a screen canvas it is drawn in the interface, in tree order and in the units of its box; every particle is
/// then a square with the material's colour and texture.
///
/// It keeps only when and where it emitted, and works the particles out from that when they are drawn. So the options
/// may be changed at any time, but those about looks and motion change the living particles too.
class ParticleSystem : public Drawable, public ParticleOptions {
public:
    using Options = ParticleOptions;

    explicit ParticleSystem(Options options = {});

    /// Starts a round and keeps the particles that are alive. A looping system that is emitting just goes on. Does
    /// nothing on an inactive object; deactivating one stops and clears it.
    void play();
    /// Emits no more, and lets the particles live out their lives.
    void stop();
    /// Removes the particles.
    void clear();
    /// That many at once from this system alone, playing or not.
    void emit(int count);

    /// While it is emitting or may have a particle alive. That follows the clock, whether or not anything is drawn.
    bool isPlaying() const;

    /// Visits this system's living particles, in world space. `view` is the rotation of the eye.
    void forEachParticle(Quat view, const std::function<void(const Particle&)>& visit) const;
    void draw(DrawList& list) override;

private:
    friend class ParticleClock;

    void onEnable() override;
    void onDisable() override;

    /// This one and those on active objects below it.
    std::vector<Ref<ParticleSystem>> family() const;
    void start();
    void joinClock();
    void joinInterface();
    /// False once it needs no more frames.
    bool advance();
    void emitFor(float elapsed);
    void add(int count, float period, Vec3 from);

    std::vector<Emission> emissions_;
    /// Runs only while the system needs frames.
    double clock_ = 0;
    double roundStart_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool onClock_ = false;
    bool inInterface_ = false;
    /// Since it was enabled. Being switched off is not being done.
    bool played_ = false;
    /// The fraction of a particle that the rates have come to.
    float owed_ = 0;
    std::optional<Vec3> lastPosition_;
};

}  // namespace engine
