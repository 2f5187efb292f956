#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair::battle_knife {

/// What a map tells the level: one fighter starts at each spawn point, and a billboard stands at each of the others.
/// The points are kept below the holder's first child; whatever else hangs below it is only for building the map.
class MapMarks : public Component {
public:
    std::vector<Ref<Object>> spawnPoints;
    std::vector<Ref<Object>> billboardPoints;
    /// The floor inside the fence, centred on the holder: what the camera frames.
    Vec2 size{0};
};

}  // namespace funfair::battle_knife
