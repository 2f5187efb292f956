/*
 * Holds the view test and the request rewrite for dormant providers; the rewrite works on its own
 * copy, so the caller's request keeps its size.
 */
#include "ads/ingame/billboards/dormant_provider.h"

#include "engine/render/camera.h"

namespace funfair {

bool DormantProvider::pointInCameraView(Vec3 point, const Camera& camera) {
    const Vec3 seen = camera.worldToViewport(point);
    return is01(seen.x) && is01(seen.y) && seen.z > 0;
}

BillboardRequest DormantProvider::standardised(BillboardRequest request) {
    request.type = AdCanvasSize::Size6x5;
    request.stateLookat = kLookAlways;
    return request;
}

}  // namespace funfair
