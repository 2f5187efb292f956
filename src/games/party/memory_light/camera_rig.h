#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::memory_light {

/// Moves the camera between its four stations, each of which is a marker in the level.
class CameraRig : public Component {
public:
    Ref<Camera> camera;
    Ref<Object> camPosMenu, camPosIngame, camPosEndGame, camPosLose;

    /// At once, to the start screen's view.
    void reset();
    /// The others take a second.
    void showPlay();
    void showEnd();
    void showLoss();

private:
    void glide(const Object& station, Vec3 angles);
};

}  // namespace funfair::memory_light
