#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::RA {

class RunAway;

/// Looks over the whole track while a level waits, then faces the runner from ahead and keeps with it.
class RACamera : public Component {
public:
    /// The play pose: from the runner, and as Euler angles.
    Vec3 offset{0};
    Vec3 euler{0};
    Ref<Camera> myCam;
    Ref<RunAway> manager;

    void initialize(RunAway& runAway);
    void ResetCamera();
    void CameraStart();
    void CameraEnd(Vec3 pos);

private:
    void onLateFrame() override;
};

}  // namespace funfair::RA
