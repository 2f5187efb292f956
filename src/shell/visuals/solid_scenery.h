#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Makes a piece of scenery solid, triangle for triangle.
class SolidScenery : public Component {
public:
    /// Gives a mesh collider to each active mesh renderer at or below this object that has none.
    void makeSolid();
};

}  // namespace funfair
