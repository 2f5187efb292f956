#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair::cut_candy {

/// The waypoints that the needle follows round one candy, in the space of the object that carries them.
class CandyPath : public Component {
public:
    std::vector<Vec3> points;

    /// Where they lie now.
    std::vector<Vec3> waypoints() const;
};

/// One candy in its box. Its first child is the box, whose first child is the lid; its child "Paths" holds its path.
class Candy : public Component {
public:
    /// Added to every waypoint of the path.
    Vec3 pathOffset{0};
    /// The stamped shape, which lifts out when the cut is finished.
    Ref<Object> stamp;
    /// The pieces of the outline, in the order in which the needle meets them. They crack.
    std::vector<Ref<Object>> outlinePieces;

    Object& box() const { return object().child(0); }
    Object& lid() const { return box().child(0); }
};

/// Marks a piece of an outline.
class CandyPiece : public Component {};

}  // namespace funfair::cut_candy
