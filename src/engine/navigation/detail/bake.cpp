/*
 * Bakes the triangles of a terrain into a Detour navigation mesh. The sizes in the options become
 * a grid measured in cells and layers, the triangles are drawn into it as spans, and the spans are
 * filtered, compacted and shrunk by the agent's radius. Regions, contours, polygons and sampled
 * heights are then each built from the step before, so the order of the calls is fixed. Each
 * Recast structure is freed when its holder goes out of scope, and a step that reports failure
 * throws.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/geometry.h"
#include "engine/navigation/detail/nav_mesh.h"

namespace engine::navigation::detail {
namespace {

/// Thin layers cost nothing, and put feet on the floor.
constexpr float kLayerHeight = 0.02f;
/// A larger map gets coarser cells, which bounds the time that a build takes.
constexpr float kMostCells = 90'000;

// Pairs what a Recast or Detour allocator returns with its matching release function. A null
// throws here, so callers may dereference the result at once.
template <class T>
auto owned(T* made, void (*release)(T*)) {
    if (!made) throw std::bad_alloc();
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation mesh could not be built");
}

Bounds boundsOf(const Terrain::Solid& solid) {
    Bounds bounds;
    for (Vec3 corner : solid.triangles) bounds.include(corner);
    return bounds;
}

// The winding of the corners decides the sign, so callers must not rely on it: rasterise takes the
// absolute value and fillInside turns the plane round.
Vec3 normalOf(const Vec3* corners) {
    return maths::normalised(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

rcConfig configure(const Terrain& terrain) {
    const NavSurface::Options& options = terrain.options;
    Bounds bounds;
    for (const Terrain::Solid& solid : terrain.solids) bounds.include(boundsOf(solid));
    // Recast rounds heights up to a layer, so a floor at a round height is put just below one.
    bounds.min.y = (std::floor(bounds.min.y / kLayerHeight) - 0.95f) * kLayerHeight;
    bounds.max.y += options.height;

    rcConfig config{};
    std::copy_n(&bounds.min.x, 3, config.bmin);
    std::copy_n(&bounds.max.x, 3, config.bmax);
    // Half the radius is the usual cell, until the area would need more than kMostCells. With a
    // radius of 0.5 the cell is 0.25 up to a map of 75 by 75; one of 300 by 300 gets cells of 1.
    config.cs = std::max({options.radius / 2, std::sqrt(bounds.size().x * bounds.size().z / kMostCells), 0.05f});
    config.ch = kLayerHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Recast takes heights in layers: a height of 1.6 is 80 layers of 0.02.
    config.walkableHeight = maths::roundHalfAway(options.height / config.ch);
    // On a slope, the next cell is a step up too.
    const float climb = std::max(options.step, config.cs * std::tan(glm::radians(std::min(options.slope, 60.0f))));
    // With a step of 0.4 and a slope of 45 degrees, cells of 0.25 give 20 layers, but cells of 1
    // give 50, because the slope rises by 1 from cell to cell. The limit of 60 degrees above keeps
    // the tangent from growing without bound.
    config.walkableClimb = maths::roundHalfAway(climb / config.ch);
    // A radius of 0.5 is 2 cells of 0.25. On a huge map with cells of 2 it would round to 0, so at
    // least one cell is kept clear of walls.
    config.walkableRadius = std::max(1, maths::roundHalfAway(options.radius / config.cs));
    config.maxEdgeLen = maths::roundHalfAway(12 / config.cs);
    config.maxSimplificationError = 1.1f;
    // Recast counts region areas in cells. One square unit is 16 cells of 0.25; the merge limit
    // below is a plain number of cells, whatever their size.
    config.minRegionArea = maths::roundHalfAway(1 / (config.cs * config.cs));
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = 0.06f;
    return config;
}

void rasterise(rcContext& context, const rcConfig& config, const Terrain& terrain, rcHeightfield& field) {
    // A triangle is gentle when its normal is upright enough: for 45 degrees the limit is about
    // 0.706. The small allowance lets a slope of exactly the steepest angle pass despite rounding.
    const float gentle = std::cos(glm::radians(terrain.options.slope)) - 1e-3f;
    for (const Terrain::Solid& solid : terrain.solids) {
        for (std::size_t i = 0; i < solid.triangles.size(); i += 3) {
            const Vec3* corners = &solid.triangles[i];
            const unsigned char area = std::abs(normalOf(corners).y) >= gentle ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Steep triangles are drawn too, as obstacles. Where spans merge and their tops are
            // within the climb, the walkable area wins.
            require(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, field,
                                        config.walkableClimb));
        }
    }
}

/// Recast sees only surfaces, and would find a room inside every tall box.
void fillInside(const Terrain::Solid& solid, rcCompactHeightfield& field) {
    const Bounds bounds = boundsOf(solid);
    Vec3 middle(0);
    // The average of the corners lies within a convex solid, which makes it a reference for
    // telling the inner side of each plane.
    for (Vec3 corner : solid.triangles) middle += corner / static_cast<float>(solid.triangles.size());
    std::vector<Vec4> planes;
    for (std::size_t i = 0; i < solid.triangles.size(); i += 3) {
        const Vec3 normal = normalOf(&solid.triangles[i]);
        const Vec4 plane(normal, -glm::dot(normal, solid.triangles[i]));
        // Each plane is turned until the middle is on its negative side. A point is then inside
        // when no plane gives it a positive distance.
        planes.push_back(glm::dot(plane, Vec4(middle, 1)) > 0 ? -plane : plane);
    }

    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    // The grid starts at the lowest corner of all the solids, so these indices are not negative.
    // The upper ones need the clamp below: a solid that ends at the map's edge, 10 units along
    // with cells of 0.25, gives 40 where the last cell is 39.
    const glm::ivec3 low((bounds.min - origin) / field.cs);
    const glm::ivec3 high((bounds.max - origin) / field.cs);
    for (int z = low.z; z <= std::min(high.z, field.height - 1); ++z) {
        for (int x = low.x; x <= std::min(high.x, field.width - 1); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (int i = cell.index; i < cell.index + cell.count; ++i) {
                // Tests the point half an agent's height above the span's floor, 0.8 for a height
                // of 1.6. Above the solid's own top that point is outside, so the top stays
                // walkable.
                const float waist = (field.spans[i].y + field.walkableHeight / 2) * field.ch;
                const Vec4 point(origin + Vec3((x + 0.5f) * field.cs, waist, (z + 0.5f) * field.cs), 1);
                const auto holds = [&](Vec4 plane) { return glm::dot(plane, point) <= 0; };
                // The height test also matters for a flat solid: its planes share one sheet, and
                // facing down they would claim everything above it.
                if (point.y < bounds.max.y && std::ranges::all_of(planes, holds)) field.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

DetourMesh convert(const rcConfig& config, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    // Recast leaves these flags at zero, and Detour's default filter passes over polygons that
    // have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Recast lifts its detail by one layer.
    for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= config.ch;

    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons.verts;
    parameters.vertCount = polygons.nverts;
    parameters.polys = polygons.polys;
    parameters.polyAreas = polygons.areas;
    parameters.polyFlags = polygons.flags;
    parameters.polyCount = polygons.npolys;
    parameters.nvp = polygons.nvp;
    parameters.detailMeshes = heights.meshes;
    parameters.detailVerts = heights.verts;
    parameters.detailVertsCount = heights.nverts;
    parameters.detailTris = heights.tris;
    parameters.detailTriCount = heights.ntris;
    // Detour wants the climb in world units, so the rounded layers are turned back: 20 layers are
    // 0.4.
    parameters.walkableClimb = config.walkableClimb * config.ch;
    std::copy_n(polygons.bmin, 3, parameters.bmin);
    std::copy_n(polygons.bmax, 3, parameters.bmax);
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    parameters.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    DetourMesh mesh = owned(dtAllocNavMesh(), dtFreeNavMesh);
    // The data is created first, and init runs only if that worked. DT_TILE_FREE_DATA makes the
    // mesh the owner of the buffer, to be freed along with its tile.
    require(dtCreateNavMeshData(&parameters, &data, &size) &&
            dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace

DetourMesh bake(const Terrain& terrain) {
    if (terrain.solids.empty()) return {nullptr, dtFreeNavMesh};
    const rcConfig config = configure(terrain);
    rcContext context(false);

    const auto field = owned(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));
    rasterise(context, config, terrain, *field);
    // This filter makes low obstacles such as kerbs walkable again. The headroom filter has to
    // follow, or spans restored here could remain where an agent does not fit.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    const auto compact = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact));
    // Insides are blanked before the erosion, so that the margin is measured from them as well.
    // The test by planes holds only for convex solids.
    for (const Terrain::Solid& solid : terrain.solids) {
        if (solid.convex) fillInside(solid, *compact);
    }
    require(rcErodeWalkableArea(&context, config.walkableRadius, *compact));
    require(rcBuildDistanceField(&context, *compact));
    require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea));

    const auto contours = owned(rcAllocContourSet(), rcFreeContourSet);
    require(rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours));
    // Nothing walkable is a valid outcome. Going on would end in an exception, since Detour
    // refuses a mesh without vertices.
    if (contours->nconts == 0) return {nullptr, dtFreeNavMesh};
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons));
    const auto heights = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    require(rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                                  *heights));
    return convert(config, *polygons, *heights);
}

}  // namespace engine::navigation::detail
