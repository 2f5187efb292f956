#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::Runtime {

/// Says whether the camera on its object keeps its depths, each time it is enabled.
class depth : public Component {
public:
    bool RenderDepth = true;

    void SetCameraDepth() { object().get<Camera>()->keepsDepth = RenderDepth; }

private:
    void onEnable() override { SetCameraDepth(); }
};

}  // namespace funfair::Runtime
