#pragma once

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::glass_bridge {

/// The camera on its own object: it follows the player from behind and above, looks down at a fall, and stays close
/// for a win.
class CameraFollow : public Component {
public:
    static inline SoleInstance<CameraFollow> instance;

    Ref<Object> followed;
    float speed = 5;
    bool isFollowing = false;

    void showLoss();
    void showVictory();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override { isFollowing = true; }
    void onLateFrame() override;
};

}  // namespace funfair::glass_bridge
