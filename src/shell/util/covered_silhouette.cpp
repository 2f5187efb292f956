/*
 * Casts a line from the main camera to each sight point, and calls the figure covered only when
 * `walls` block them all.
 */
#include "shell/util/covered_silhouette.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace funfair {

bool CoveredSilhouette::isCovered() const {
    const Ref<Camera> eye = Camera::main();
    if (!eye || !player) return false;
    const Vec3 from = eye->object().position();
    // With no sight points this holds, so the figure counts as covered.
    return std::ranges::all_of(sightPoints, [&](Vec3 point) {
        return physics::linecast(from, player->position() + point, QueryFilter(walls)).has_value();
    });
}

}  // namespace funfair
