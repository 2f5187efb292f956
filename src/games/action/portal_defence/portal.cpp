/*
 * Catches objects in a cube around a portal and passes them to its partner. The object itself
 * decides in intersects whether it can be caught, and does the travelling in interact.
 */
#include "games/action/portal_defence/portal.h"

namespace funfair::portal_defence {

void Portal::activate(Vec3 direction, bool status) {
    Direction = direction;
    object().setLocalScale(Vec3(0));
    tween::scale(object(), 1, kGrowSeconds);
    isActive = status;
}

// With an interactRange of 2, a portal at height 0 catches from -1 to 1.
Bounds Portal::catchCube() const {
    const Vec3 half(interactRange / 2);
    return {object().position() - half, object().position() + half};
}

void Portal::onFrame() {
    // The partner has to exist but need not be on; the object waits for that itself.
    if (!isActive || !otherPortal) return;
    const Bounds cube = catchCube();
    // Passing may change the list's objects but never the list.
    for (const Ref<PortalObject>& item : interactables) {
        if (item && item->isActive && item->intersects(*this, cube)) item->interact(*this, *otherPortal);
    }
}

}  // namespace funfair::portal_defence
