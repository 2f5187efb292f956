#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::run_away {

class GameManager;

/// Looks over the whole track while a level waits, then faces the runner from ahead and keeps with it.
class CameraRig : public Component {
public:
    /// The play pose: from the runner, and as Euler angles.
    Vec3 offset{0};
    Vec3 euler{0};
    Ref<Camera> eye;
    Ref<GameManager> manager;

    void initialize(GameManager& runAway);
    void reset();
    void showPlay();
    void showEnd(Vec3 pos);

private:
    /// The level's first picture is drawn before any first frame runs: it too looks over the track.
    void onCreate() override { reset(); }
    void onLateFrame() override;
};

}  // namespace funfair::run_away
