#pragma once

#include "prelude/prelude.h"

namespace funfair::redlight {

/// Lets what it is on cast its shadow only while some of it is in the main camera's view. The sun stands behind the
/// camera's shoulder, so a runner or an obstacle just below the foot of the view, or behind the camera, threw its
/// shadow forward into the view: a dark blob with nothing there to cast it.
class ShadowInView : public Component {
private:
    void onLateFrame() override;

    bool castsShadow_ = true;
};

}  // namespace funfair::redlight
