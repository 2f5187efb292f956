#pragma once

#include "engine/render/mesh_renderer.h"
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

/// A drawbridge over a gap: the first runner into its volume lowers both halves and sinks its button, and the gap's
/// death zone goes.
class TriggerBridge : public Component {
public:
    Ref<Object> Bridge1, Bridge2;
    Ref<MeshRenderer> BntUpBridge;
    Ref<Object> TriggerDeath;

    void StartBridge();

private:
    void onFirstFrame() override;
};

}  // namespace funfair::MCR
