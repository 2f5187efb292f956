#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::memory_light {

/// Moves the camera between its four stations, each of which is a marker in the level.
class MLCamera : public Component {
public:
    Ref<Camera> mainCam;
    Ref<Object> camPosMenu, camPosIngame, camPosEndGame, camPosLose;

    /// At once, to the start screen's view.
    void ResetCamera();
    /// The others take a second.
    void CamInGame();
    void CamEndGame();
    void CamLose();

private:
    void glide(const Object& station, Vec3 angles);
};

}  // namespace funfair::memory_light
