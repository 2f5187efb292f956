#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/build.h"
#include "prelude/prelude.h"

// Celebrations that fill a view. Each plays whenever its object is activated, and again on `play()`.
namespace funfair::kit {

/// Shells that keep bursting in the air about `at`, in a patch about 14 wide and 6 high at scale 1.
ParticleSystem& fireworks(Object& parent, Vec3 at, float scale = 1);

// These go below a screen canvas, are drawn in its order and run on unscaled time.

/// Two poppers fire from the sides, and then confetti falls from the top for a few seconds.
ParticleSystem& screenConfetti(ui::Parent parent);
/// Shells that keep bursting over the upper part of the screen.
ParticleSystem& screenFireworks(ui::Parent parent);
/// One burst of stars from the middle of its parent's box: a prize, a purchase.
ParticleSystem& screenStars(ui::Parent parent);

/// Makes one of these wait for `play()`, however often it is activated.
ParticleSystem& onCue(ParticleSystem& celebration);

}  // namespace funfair::kit
