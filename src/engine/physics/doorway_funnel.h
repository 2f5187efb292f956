#pragma once

#include <span>

#include "engine/core/maths.h"
#include "engine/scene/object.h"

namespace engine {

/// A gap in a wall that a walk may be turned into: the middle of the gap on the floor, the level way along the wall's
/// line and the level way through it, half the gap's width, and where the gap's mouth stands before the middle.
struct FunnelDoorway {
    Vec3 middle{0};
    Vec3 along{1, 0, 0};
    Vec3 through{0, 0, 1};
    float gapHalf = 0;
    /// How far before the wall's middle line, on the side that the walk comes from, the turn aims and ends: for a
    /// thick wall, where the body meets the wall's face, so that a body already against the face is left to slide
    /// along it as it may, rather than be turned to and fro between the gap and the face.
    float mouth = 0;

    /// The gap of a doorway whose frame stands in its middle, facing through it.
    static FunnelDoorway ofFrame(const Object& frame, float gapHalf, float mouth = 0) {
        return {.middle = maths::flat(frame.position()),
                .along = maths::normalised(maths::flat(frame.right())),
                .through = maths::normalised(maths::flat(frame.forward())),
                .gapHalf = gapHalf,
                .mouth = mouth};
    }
};

/// How a walk aimed at the wall just beside a doorway is turned in towards its gap.
struct DoorwayFunnel {
    /// How far past the gap's side, where the walk meets the wall's line, a walk is still turned in: players aim at a
    /// doorway as drawn, its posts and all, with the body's middle a stride past the post.
    float reach = 2;
    /// From how far off the wall's middle line the turn begins, so that it is a gentle one begun early, not a slide at
    /// the wall.
    float depth = 5.5f;
    /// Coming at the wall at least this much, in the cosine of the angle off straight through: a walk along a wall, or
    /// one that only grazes it, passes its doorways by.
    float through = 0.42f;
    /// How far inside the gap's side the walk is turned to, so that the body clears the end of the wall.
    float inside = 0.35f;
};

/// The level walk `walk`, made from `at` by a body `breadth` in radius, turned in towards the gap of the nearest of
/// `doorways` whose wall it would meet just beside the gap; as it is where it would pass through a gap, or meet none.
Vec3 funnelled(std::span<const FunnelDoorway> doorways, Vec3 at, Vec3 walk, float breadth,
               const DoorwayFunnel& funnel = {});

}  // namespace engine
