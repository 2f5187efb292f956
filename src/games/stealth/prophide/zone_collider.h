#pragma once

#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

/// The kinds of zone. An item belongs in the zones of its own kind.
enum class ZoneState { Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9, Zone10 };

/// A part of the room where items of one kind hide. Its trigger is on only for the moment the boss arrives.
class ZoneCollider : public Component {
public:
    ZoneState zoneState = ZoneState::Zone1;
    /// Reached by a jump, as into water.
    bool isOnJump = false;
    /// Where allies and the boss head for.
    Ref<Object> landingPoint;
    /// Opposite corners of where an ally settles.
    Ref<Object> minBound, maxBound;

    /// Whether a point lies over the zone's floor, whether or not its trigger is on.
    bool holds(Vec3 point) const {
        const auto box = object().get<BoxCollider>();
        if (!box) return false;
        const Vec3 half = box->size() / 2.0f;
        const Vec3 away = point - object().position();
        return std::abs(away.x) <= half.x && std::abs(away.z) <= half.z;
    }
};

}  // namespace funfair::prophide
