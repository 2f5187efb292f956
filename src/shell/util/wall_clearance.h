#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "prelude/prelude.h"

namespace funfair {

/// Keeps a third-person camera on the near side of walls, so that what it follows is never behind one. The camera
/// hangs on a boom from a pivot on its target, and stands no further out along it than the first wall on the boom,
/// nor than where a wall would come between it and the points of the target that must show. A prop that fades out of
/// a camera's way (`SeeThrough`) is no wall for this: the camera sees through it.
struct WallClearance {
    /// What the camera keeps in front of. Leave out the target's own layer and what it carries.
    QueryFilter walls = QueryFilter().solidOnly();
    /// How far the camera keeps from a wall's face.
    float radius = 0.3f;
    /// The boom is never shorter.
    float shortest = 0.3f;
    /// When above `radius`, the camera also keeps this far from every wall round it that `gapWalls` takes, not only
    /// from those on its boom: in a corner, or beside a wall that the boom runs along, the wall would otherwise fill
    /// the view. Leave out of `gapWalls` what keeps the camera in but is never seen.
    float wallGap = 0;
    QueryFilter gapWalls = QueryFilter().solidOnly();
    /// Where on the target the lines of sight end, from its position.
    std::vector<Vec3> sightPoints{Vec3(0)};

    /// How far from `pivot`, along the unit direction `way`, for at most `length`, the camera may stand while the
    /// target is at `targetAt`.
    float reach(Vec3 pivot, Vec3 way, float length, Vec3 targetAt) const;
    /// The same for the boom alone: how far out the camera may stand without being in or beyond a wall. A camera that
    /// eases in front of a wall that would only hide its target goes at once to this.
    float boomReach(Vec3 pivot, Vec3 way, float length) const;
    /// How far from `pivot`, along `way`, for at most `length`, the camera may stand and keep `wallGap` from every
    /// wall round it: `length` itself where that is clear, or where there is no gap to keep.
    float gapReach(Vec3 pivot, Vec3 way, float length) const;
    /// Whether no wall stands between `eye` and the sight points of a target at `targetAt`.
    bool seesTarget(Vec3 eye, Vec3 targetAt) const;

private:
    /// Whether a wall of `gapWalls` that does not fade lies within `wallGap` of this point.
    bool isNearAWall(Vec3 point) const;
    /// The first wall along a ray, passing what fades.
    std::optional<RayHit> firstWall(const Ray& ray, float length) const;
};

}  // namespace funfair
