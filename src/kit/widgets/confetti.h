#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// A fountain of paper over the interface, for a prize or a right answer. Call `play`, or set `playOnEnable`.
ParticleSystem& confetti(ui::Parent parent, const ui::Place& place);

}  // namespace funfair::kit
