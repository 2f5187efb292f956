#pragma once

#include "prelude/prelude.h"

namespace funfair::MCR {

/// Marks a deadly part of the road: a runner that touches it dies.
class ObstacleCollider : public Component {};

/// A gap in the road: a runner that enters it falls to `PosEnd`'s height and depth, keeping its place across.
class TriggerDeath : public Component {
public:
    Ref<Object> PosEnd;
};

/// The road's side: a runner that enters it is thrown out to `PosEnd`'s place across, keeping its place along.
class TriggerEdge : public Component {
public:
    Ref<Object> PosEnd;
};

}  // namespace funfair::MCR
