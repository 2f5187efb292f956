#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair::CutCandy {

/// The waypoints that the needle follows round one candy, in the space of the object that carries them.
class CandyPath : public Component {
public:
    std::vector<Vec3> points;

    /// Where they lie now.
    std::vector<Vec3> waypoints() const;
};

/// One candy in its box. Its first child is the box, whose first child is the lid; its child "Paths" holds its path.
class CandyOrigin : public Component {
public:
    /// Added to every waypoint of the path.
    Vec3 delPaths{0};
    /// The stamped shape, which lifts out when the cut is finished.
    Ref<Object> coreCandy;
    /// The pieces of the outline, in the order in which the needle meets them. They crack.
    std::vector<Ref<Object>> listBounds;

    Object& box() const { return object().child(0); }
    Object& lid() const { return box().child(0); }
};

/// Marks a piece of an outline.
class CandyPice : public Component {};

}  // namespace funfair::CutCandy
