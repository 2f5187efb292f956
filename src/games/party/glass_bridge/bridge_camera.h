#pragma once

#include "engine/core/ease.h"
#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::glass_bridge {

/// The camera on its own object: it follows the player from behind and above, rides along with each jump, looks down
/// at a fall, and stays close for a win.
class BridgeCamera : public FollowCamera {
public:
    static inline SoleInstance<BridgeCamera> instance;

    Vec3 goal() const override;
    /// Rides along with a jump to `landing`, in step with it, and stands still from the landing on, when the next pair
    /// can be read and tapped; it does not bob with the jump's arc.
    void glide(Vec3 landing, float seconds, Ease ease);
    void showLoss();
    void showVictory();

protected:
    bool isFollowing() const override { return following == Following::Always && !isGliding_; }

private:
    void onCreate() override;
    void onFirstFrame() override { following = Following::Always; }
    /// Where the camera stands to follow someone at `at`: behind, above, and a little towards the bridge's middle.
    static Vec3 framing(Vec3 at);

    bool isGliding_ = false;
};

}  // namespace funfair::glass_bridge
