/*
 * Answers where the nearest walkable point is, which polygons lead to a goal and where the path
 * bends. The constructor bakes the mesh and labels its connected islands, so that nearest can
 * reject unreachable polygons without a path search. Spots from nearest or goalFor feed route, and
 * the route feeds corners.
 */
#include "engine/navigation/detail/nav_mesh.h"

namespace engine::navigation::detail {
namespace {

constexpr float kHeightWeight = 2;

struct PolygonList : dtPolyQuery {
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* found, int count) override {
        // Detour may hand over its finds in several batches, so each one is appended.
        polygons.insert(polygons.end(), found, found + count);
    }

    std::vector<dtPolyRef> polygons;
};

}  // namespace

NavMesh::NavMesh(const Terrain& terrain) : mesh_(bake(terrain)) {
    constexpr int kSearchNodes = 4096;
    if (!mesh_) return;
    query_.init(mesh_.get(), kSearchNodes);
    labelIslands();
}

// Floods outwards from each unlabelled polygon with a stack of its own. The label is the lowest
// index in the island: if 0 and 2 are linked and 1 stands alone, the labels are 0, 1, 0. A polygon
// can be pushed several times, but is labelled once.
void NavMesh::labelIslands() {
    const dtMeshTile& tile = *std::as_const(*mesh_).getTile(0);
    islands_.assign(tile.header->polyCount, -1);
    for (int first = 0; first < tile.header->polyCount; ++first) {
        for (std::vector<int> open{first}; !open.empty();) {
            const int index = open.back();
            open.pop_back();
            if (islands_[index] >= 0) continue;
            islands_[index] = first;
            for (unsigned link = tile.polys[index].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
                open.push_back(static_cast<int>(mesh_->decodePolyIdPoly(tile.links[link].ref)));
            }
        }
    }
}

std::optional<Spot> NavMesh::nearest(Vec3 point, float reach, dtPolyRef from) const {
    if (!mesh_) return {};
    // Most points are on the mesh or just beside it, so the search starts small.
    for (float radius = std::min(0.5f, reach);; radius = std::min(radius * 4, reach)) {
        PolygonList around;
        const Vec3 half(radius);
        query_.queryPolygons(&point.x, &half.x, &filter_, &around);

        std::optional<Spot> best;
        float least = std::numeric_limits<float>::max();
        for (dtPolyRef polygon : around.polygons) {
            if (from && islandOf(polygon) != islandOf(from)) continue;
            Vec3 closest;
            query_.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
            // A floor 1.5 to the side beats a table top 1 above, which counts as 2. The reach
            // below is checked against the true distance.
            const float distance = glm::length((closest - point) * Vec3(1, kHeightWeight, 1));
            if (distance < least && glm::distance(closest, point) <= reach) {
                least = distance;
                best = {closest, polygon};
            }
        }
        // Whatever lies outside the box is farther than its radius, so a find within the radius is
        // final. Otherwise the box grows: for a reach of 8 it goes 0.5, 2, 8.
        if (least <= radius || !(radius < reach)) return best;
    }
}

Spot NavMesh::goalFor(const Spot& start, Vec3 point) const {
    // The start itself is this far from the point, so the reach takes in its own island; the extra
    // 1 is a margin.
    return nearest(point, glm::distance(start.point, point) + 1, start.polygon).value_or(start);
}

std::vector<dtPolyRef> NavMesh::route(const Spot& start, const Spot& goal) const {
    dtPolyRef polygons[kLongestPath];
    int count = 0;
    query_.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter_, polygons, &count,
                    kLongestPath - 1);
    // The result always has at least one polygon, so callers may use its back.
    if (count == 0) return {start.polygon};
    return {polygons, polygons + count};
}

std::vector<Vec3> NavMesh::corners(Vec3 start, Vec3 goal, std::span<const dtPolyRef> route) const {
    // A path bends only at edges shared by two polygons, so the two ends and those bends fit.
    std::vector<Vec3> corners(route.size() + 2);
    int count = 0;
    query_.findStraightPath(&start.x, &goal.x, route.data(), static_cast<int>(route.size()), &corners[0].x, nullptr,
                            nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace engine::navigation::detail
