#pragma once

#include "prelude/prelude.h"

namespace funfair::path_shooter {

enum class PathType { Ground, Air };

/// Marks a point of a run: the player's hands change their swing when it makes for the point.
class PathMark : public Component {
public:
    PathType pathType = PathType::Ground;
    /// Set once the player has made for it.
    bool active = false;

    void poseThePlayer();
};

}  // namespace funfair::path_shooter
