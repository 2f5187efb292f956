#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

/// Marks a deadly part of the road: a runner that touches it dies.
class ObstacleCollider : public Component {};

/// A gap in the road: a runner that enters it falls to `endPosition`'s height and depth, keeping its place across.
class TriggerDeath : public Component {
public:
    Ref<Object> endPosition;
};

/// The road's side: a runner that enters it is thrown out to `endPosition`'s place across, keeping its place along.
class TriggerEdge : public Component {
public:
    Ref<Object> endPosition;
};

/// A drawbridge over a gap: the first runner into its volume lowers both halves and sinks its button, and the gap's
/// death zone goes.
class TriggerBridge : public Component {
public:
    Ref<Object> Bridge1, Bridge2;
    Ref<MeshRenderer> upBridgeButton;
    Ref<Object> TriggerDeath;

    void startBridge();

private:
    void onFirstFrame() override;
};

/// A side ramp that moves the whole crowd up to a raised lane, or, as an end ramp, back down and away from it. It fires
/// once, for the first runner.
class TriggerSideOn : public Component {
public:
    bool isTrigged = false;
    bool isEndJump = false;
    /// The raised lane, which an end ramp takes away once the crowd has left it.
    Ref<Object> objectSideOn;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A leap over a gap: the first runner in its volume throws the whole crowd to `positionJump`.
class PathJump : public Component {
public:
    Ref<Object> positionJump;
    Ref<Collider> collider;
};

}  // namespace funfair::crowd_runner
