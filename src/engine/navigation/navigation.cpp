/*
 * Answers path queries by snapping the start to a surface within reach and then working on that
 * surface's mesh alone, which supplies the goal, the route and the corners.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/detail/navigator.h"

namespace engine {

using namespace navigation::detail;

namespace navigation {

float Path::length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

std::optional<Vec3> nearestPoint(Vec3 point, float reach) {
    const auto place = service<Navigator>().nearest(point, reach);
    if (!place) return {};
    return place->spot.point;
}

Path findPath(Vec3 from, Vec3 to) {
    const auto start = service<Navigator>().nearest(from, Navigator::kSnapReach);
    if (!start) return {};
    const NavMesh& mesh = *start->surface->mesh();
    const Spot goal = mesh.goalFor(start->spot, to);
    const auto wanted = mesh.nearest(to, Navigator::kSnapReach);
    // Exact equality is enough: the path is complete only if the goal is the very point that `to`
    // snaps to. When `to` snaps to nothing, the corners are still returned, but as incomplete.
    return {mesh.corners(start->spot.point, goal.point, mesh.route(start->spot, goal)),
            wanted && wanted->point == goal.point};
}

}  // namespace navigation
}  // namespace engine
