#pragma once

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
};

}  // namespace funfair::prophide
