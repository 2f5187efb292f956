#pragma once

#include "engine/core/ease.h"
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

    /// Rides along with a jump to `landing`, in step with it, and stands still from the landing on, when the next pair
    /// can be read and tapped; it does not bob with the jump's arc.
    void glide(Vec3 landing, float seconds, Ease ease);
    void showLoss();
    void showVictory();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override { isFollowing = true; }
    void onLateFrame() override;
    /// Where the camera stands to follow someone at `at`.
    static Vec3 framing(Vec3 at);

    bool isGliding_ = false;
};

}  // namespace funfair::glass_bridge
