/*
 * Carries a jumper through one tweened arc with its body kinematic, then hands it back to physics
 * at rest.
 */
#include "games/party/glass_bridge/leap.h"

#include "games/party/glass_bridge/bridge.h"
#include "games/party/glass_bridge/panel.h"

namespace funfair::glass_bridge {
Routine leap(Ref<Object> jumper, Ref<Rigidbody> body, Vec3 target, Ease ease, int jumps) {
    body->setKinematic(true);
    co_await tween::jumpLocal(*jumper, target, kLeapSeconds, {.height = 1, .count = 1}).ease(ease);
    jumper->setLocalPosition(target);
    body->setKinematic(false);
    body->setVelocity(Vec3(0));
    // This jump is already counted, so the pair left behind is jumps - 2: the third jump goes from
    // pair 1 to pair 2 and frees safePanels[1]. The first leaves the start and frees nothing.
    if (jumps > 1) Bridge::instance->safePanels[jumps - 2]->isOccupied = false;
}

}  // namespace funfair::glass_bridge
