#pragma once

#include "prelude/prelude.h"

namespace funfair::IG {

class ImposterGame;

/// Keeps a tenth of the way, each frame, towards its place behind and above the player. The camera is its first child.
class IGCameraHandle : public Component {
public:
    Vec3 offsetTarget{0, 4, -20};
    Ref<ImposterGame> gameManager;

private:
    void onFirstFrame() override;
    void onLateFrame() override;
};

}  // namespace funfair::IG
