#pragma once

#include "prelude/prelude.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::redlight {

/// Waits where it was built, swoops to the player when the race starts, and then trails them while play is on, up to
/// a little short of the finish line, where it holds still.
class RaceCamera : public FollowCamera {
public:
    static inline SoleInstance<RaceCamera> instance;

    /// Its turn during play, as Euler angles.
    Vec3 playAngles{0};
    /// What the view keeps beside the runner: the doll. The camera turns aside by half the angle between the two, seen
    /// from above, so that a runner far to one side and the doll ahead both stay in a narrow view.
    Vec3 keepInView{0};

    /// Back to where it waited.
    void reset();
    void swoopToPlayer(Callback<> complete);

    /// No nearer to the doll than it stands when the runner is this far short of the line: closer, her face would
    /// fill the top of the screen; held further short, the view stood still far back while the runner ran away from it
    /// up the screen to the line.
    static constexpr float kHoldShortOfLine = 4;

    Vec3 goal() const override;

private:
    void onCreate() override;
    void onLateFrame() override;
    /// Half the angle, in degrees, between the ways to the runner and to `keepInView`, seen from above.
    float turnAside(Vec3 runner) const;

    Vec3 startPoint_{0};
    Vec3 startAngles_{0};
    /// Where the runner crossed the line, across the field: beyond it the camera no longer follows it sideways.
    float lineX_ = 0;
};

}  // namespace funfair::redlight
