#pragma once

#include "kit/figures/figure.h"
#include "shell/util/ragdoll.h"

namespace funfair::shell {

/// Gives a figure the kit's jointed limbs and the switch between them and its animator, on the figure's object.
Ragdoll& addRagdoll(kit::Figure& figure);

}  // namespace funfair::shell
