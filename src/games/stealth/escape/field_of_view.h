#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"
#include "prelude/prelude.h"

namespace funfair::HFP {

/// Draws a field of view as a flat fan that stops at obstacles, rebuilt in each frame in which it is on screen.
class HFP_FieldOfView : public Component {
public:
    struct ViewCastInfo {
        bool hit = false;
        Vec3 point{0};
        float dst = 0;
        float angle = 0;
    };
    struct EdgeInfo {
        Vec3 pointA{0}, pointB{0};
    };

    /// The view angle that `viewAngle` moves toward while `isChange` is set.
    float maxAngle = 0;
    bool isChange = false;
    /// The downward slope of every ray.
    float AngleY = -0.2f;
    float viewRadius = 10;
    /// The whole opening of the fan, in degrees, about the object's forward direction.
    float viewAngle = 90;
    LayerMask obstacleMask;
    /// Rays per degree.
    float meshResolution = 0.1f;
    int edgeResolveIterations = 4;
    float edgeDstThreshold = 0.5f;
    /// How far each rim point is pushed forward.
    float maskCutawayDst = 0.1f;
    /// Both show `viewMesh`.
    Ref<MeshRenderer> viewRender, redRender;
    MeshPtr viewMesh;

    void DrawFieldOfView();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const;
    Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
    /// Whether the fan's bounds lie in the main camera's picture.
    bool isOnScreen() const;

private:
    void onCreate() override;
    void onLateFrame() override;
};

}  // namespace funfair::HFP
