#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace engine {

/// While it is active, the cameras that draw the world to the screen hold still (see Camera::still): for a panel over
/// a finished level, so that a window showing it costs only what moves on the panel. Cameras made after it was
/// enabled, those that fill textures and those over the interface go on as they were.
class StillScene : public Component {
private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Ref<Camera>> held_;
};

}  // namespace engine
