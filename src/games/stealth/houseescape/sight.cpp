/*
 * Answers two questions about the camera's picture: whether a thing can be seen unblocked, and
 * whether a point lies well inside the frame.
 */
#include "games/stealth/houseescape/sight.h"

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/player.h"

namespace funfair::houseescape {

bool isInSight(Object& thing, Vec3 middle, float reach, const PlayerManager& player, const Camera& camera) {
    const Vec3 from = camera.object().position();
    const Vec3 to = middle - from;
    // A zero length must stop here, since it cannot be normalized for the ray.
    if (glm::length(to) > reach || glm::length(to) <= 0) return false;
    const std::optional<Rect> seen = screenRectOf(thing, camera, true);
    if (!seen || seen->intersection(Rect{Vec2(0), engine::Screen::size()}).isEmpty()) return false;
    // Its own body may stop the ray: only what stands well short of its middle is in the way.
    constexpr float kOwnDepth = 0.6f;
    const auto hit = physics::raycast({from, glm::normalize(to)}, glm::length(to), player.reachLayers);
    // With the middle 3 away, a hit at 2.5 passes as the thing itself, while one at 2 blocks it.
    return !hit || hit->distance > glm::length(to) - kOwnDepth;
}

bool isPlainlyInView(Vec3 point, const Camera& camera) {
    constexpr float kEdgeShare = 0.1f;
    const Vec3 seen = camera.worldToScreen(point);
    const Vec2 size = engine::Screen::size();
    const Vec2 margin = size * kEdgeShare;
    // Points behind the camera are refused by depth. On a 1000 by 500 screen the rest must fall
    // within 100 to 900 and 50 to 450.
    return seen.z > 0 && Rect{margin, size - margin}.contains(Vec2(seen));
}

}  // namespace funfair::houseescape
