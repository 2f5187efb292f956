#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

enum class PathType { Ground, Air };

/// Marks a point of a run: the player's hands change their swing when it makes for the point.
class PathScript : public Component {
public:
    PathType pathType = PathType::Ground;
    /// Set once the player has made for it.
    bool active = false;

    void SetAnimPlayer();
};

}  // namespace funfair::VanTorTab
