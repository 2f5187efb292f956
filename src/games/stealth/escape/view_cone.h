#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"
#include "prelude/prelude.h"

namespace funfair::escape {

/// Draws a field of view as a flat fan that stops at obstacles, rebuilt in each frame in which it is on screen.
class ViewCone : public Component {
public:
    struct ViewHit {
        bool hit = false;
        Vec3 point{0};
        float reach = 0;
        float angle = 0;
    };
    struct Edge {
        Vec3 pointA{0}, pointB{0};
    };

    /// The view angle that `viewAngle` moves toward while `isWidening` is set.
    float wantedAngle = 0;
    bool isWidening = false;
    /// The downward slope of every ray.
    float tilt = -0.2f;
    float viewRadius = 10;
    /// The whole opening of the fan, in degrees, about the object's forward direction.
    float viewAngle = 90;
    LayerMask obstacleMask;
    /// Rays per degree.
    float meshResolution = 0.1f;
    int edgeResolveIterations = 4;
    float edgeDistanceThreshold = 0.5f;
    /// How far below the rays the fan is drawn: rays that run at the height a guard sees at are drawn on the floor
    /// beneath, so that the fan lies just where feet are seen.
    float floorDrop = 0;
    /// How far each rim point is pushed forward.
    float maskCutawayDistance = 0.1f;
    /// Both show `viewMesh`.
    Ref<MeshRenderer> viewRenderer, redRenderer;
    MeshPtr viewMesh;

    void draw();
    ViewHit castView(float globalAngle) const;
    Edge findEdge(ViewHit minViewCast, ViewHit maxViewCast) const;
    Vec3 directionOf(float angleInDegrees, bool angleIsGlobal) const;
    /// Whether the fan's bounds lie in the main camera's picture.
    bool isOnScreen() const;

private:
    void onCreate() override;
    void onLateFrame() override;
};

}  // namespace funfair::escape
