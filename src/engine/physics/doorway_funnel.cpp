#include "engine/physics/doorway_funnel.h"

#include <cmath>
#include <optional>

namespace engine {

Vec3 funnelled(std::span<const FunnelDoorway> doorways, Vec3 at, Vec3 walk, float breadth,
               const DoorwayFunnel& funnel) {
    constexpr float kStill = 1e-4f;
    const float pace = glm::length(walk);
    if (pace <= kStill) return walk;
    const Vec3 heading = walk / pace;
    std::optional<Vec3> aim;
    float nearest = funnel.depth;
    for (const FunnelDoorway& door : doorways) {
        if (door.gapHalf <= breadth) continue;
        const Vec3 apart = at - door.middle;
        const float across = glm::dot(apart, door.through);
        const float ahead = glm::dot(heading, door.through);
        // Only coming up to the wall, not once at its mouth or beyond it.
        if (std::abs(across) >= nearest || std::abs(across) <= door.mouth || std::abs(ahead) < funnel.through ||
            across * ahead >= 0)
            continue;
        // Where the walk as asked would cross the doorway's line, from its middle.
        const float crossing = glm::dot(apart, door.along) + glm::dot(heading, door.along) * (-across / ahead);
        const float free = door.gapHalf - breadth;
        if (std::abs(crossing) <= free || std::abs(crossing) > door.gapHalf + funnel.reach) continue;
        nearest = std::abs(across);
        aim = door.middle + door.along * std::copysign(std::max(free - funnel.inside, 0.0f), crossing) +
              door.through * std::copysign(door.mouth, across);
    }
    if (!aim) return walk;
    // Towards the nearest point of the gap at its mouth: gently from afar, and along the wall's face, sliding
    // round the end of the wall and in, once at it.
    return maths::normalised(*aim - at) * pace;
}

}  // namespace engine
