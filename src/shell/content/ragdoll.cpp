/*
 * Joins a figure's animator and its newly made limb bodies in one component on the figure's
 * object.
 */
#include "shell/content/ragdoll.h"

#include "kit/figures/limbs.h"

namespace funfair::shell {

Ragdoll& addRagdoll(kit::Figure& figure) {
    auto& ragdoll = figure.object().add<Ragdoll>();
    ragdoll.animator = figure.animator();
    ragdoll.bodies = kit::addLimbs(figure);
    return ragdoll;
}

}  // namespace funfair::shell
