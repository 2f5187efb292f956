#pragma once

#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

/// The videos of the voice game: what made each sound, in action on the little stage. Each builds facing +z.
namespace funfair::shell::acts {

void bird(Object& stage);
void telephone(Object& stage);
void helicopter(Object& stage);
void cat(Object& stage);
void drum(Object& stage);
void trumpet(Object& stage);
void piano(Object& stage);
void guitar(Object& stage);
void bell(Object& stage);
void sea(Object& stage);

/// Notes that rise from a point while it plays.
ParticleSystem& notes(Object& parent, Vec3 at);

}  // namespace funfair::shell::acts
