#pragma once

#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::kit {

struct LiveViewOptions {
    /// Where its camera stands on the stage, and the point that it looks at. Figures face +z.
    Vec3 from{0, 1.4f, 5};
    Vec3 at{0, 1.1f, 0};
    float fieldOfView = 30;
    /// The pixels of its picture for each pixel of the screen that it covers. Each one costs a software driver dearly.
    float resolution = 1;
};

/// A moving picture of a small scene, lit from the front, on a transparent ground. The scene is built afresh, far from
/// any level, each time the picture is shown, and is gone while it is not. The place must have a size.
ui::Image& liveView(ui::Parent parent, const ui::Place& place, Template stage, const LiveViewOptions& options = {});

}  // namespace funfair::kit
