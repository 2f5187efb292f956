#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::redlight {

/// A cork gun. Its shot is only a show: whoever it is aimed at has been hit already.
class Gun : public Component {
public:
    Ref<AudioSource> source;
    /// Its parent is the barrel.
    Ref<ParticleSystem> muzzle;
    /// Inactive until fired, and then reused.
    std::vector<Ref<ParticleSystem>> bullet;

    /// A glow at the muzzle, shown while the gun is ready.
    Ref<Object> glow;

    void fire(Vec3 from, Vec3 to);
    /// From the red light, before the first shot, the gun turns to `aimAt` and glows and beats, so that a volley is
    /// seen coming, and where from; it rests once the light is green again.
    void ready(bool isReady, Vec3 aimAt = Vec3(0));
    bool isReady() const { return isReady_; }

private:
    void onFrame() override;
    void flash(float amount);

    bool isReady_ = false;
    float readyFor_ = 0;

    Object& barrel() const { return *muzzle->object().parent(); }
    Routine fly(Ref<ParticleSystem> shot, Vec3 from, Vec3 to);
};

}  // namespace funfair::redlight
