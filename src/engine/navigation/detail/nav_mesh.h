#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_surface.h"

namespace engine::navigation::detail {

/// What a navigation mesh is made from.
struct Terrain {
    struct Solid {
        std::vector<Vec3> triangles;
        bool convex = false;

        bool operator==(const Solid&) const = default;
    };

    NavSurface::Options options;
    std::vector<Solid> solids;

    bool operator==(const Terrain&) const = default;
};

/// A walkable point and the polygon that it is on.
struct Spot {
    Vec3 point;
    dtPolyRef polygon = 0;
};

using DetourMesh = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;

/// Runs Recast. Null when there is nowhere to walk.
DetourMesh bake(const Terrain& terrain);

/// The walkable polygons of a map, and the searches over them.
class NavMesh {
public:
    /// The most polygons that a path crosses.
    static constexpr int kLongestPath = 512;

    explicit NavMesh(const Terrain& terrain);

    /// Height counts for more than distance, so that the floor is chosen before a table top. With `from`, only what
    /// can be walked to from there counts.
    std::optional<Spot> nearest(Vec3 point, float reach, dtPolyRef from = 0) const;
    /// Where a walk towards `point` ends.
    Spot goalFor(const Spot& start, Vec3 point) const;
    /// The polygons between two spots that are connected.
    std::vector<dtPolyRef> route(const Spot& start, const Spot& goal) const;
    /// The taut line through a route.
    std::vector<Vec3> corners(Vec3 start, Vec3 goal, std::span<const dtPolyRef> route) const;

    dtNavMeshQuery* query() { return &query_; }
    const dtQueryFilter* filter() const { return &filter_; }

private:
    void labelIslands();
    int islandOf(dtPolyRef polygon) const { return islands_[mesh_->decodePolyIdPoly(polygon)]; }

    DetourMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    /// For each polygon, a number that it shares with those it is connected to.
    std::vector<int> islands_;
};

}  // namespace engine::navigation::detail
