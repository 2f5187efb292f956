#pragma once

#include <vector>

#include "kit/figures/figure.h"

namespace engine {
class Rigidbody;
}

namespace funfair::kit {

/// Gives a figure six jointed bodies, kinematic, which follow its bones while it is animated and fall as one when the
/// animator is disabled and they are made dynamic (the shell's `Ragdoll` is that switch). The trunk comes first. The
/// limbs have colliders on the figure's layer, which are solid even while it is animated.
std::vector<Ref<Rigidbody>> addLimbs(Figure& figure);

}  // namespace funfair::kit
