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

    void fire(Vec3 from, Vec3 to);

private:
    Object& barrel() const { return *muzzle->object().parent(); }
    Routine fly(Ref<ParticleSystem> shot, Vec3 from, Vec3 to);
};

}  // namespace funfair::redlight
