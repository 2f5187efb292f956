#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::Runtime {

/// Says whether the camera on its object keeps its depths, each time it is enabled.
class depth : public Component {
public:
    bool renderDepth = true;

    void setCameraDepth() { object().get<Camera>()->keepsDepth = renderDepth; }

private:
    void onEnable() override { setCameraDepth(); }
};

}  // namespace funfair::Runtime
