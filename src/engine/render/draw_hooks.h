#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/render/changes.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
namespace gl {
class Device;
}

/// A turn at drawing with GL, for the engine's own modules; see gl/device.h.
///
/// The target is bound and the viewport set. Blending is on, for premultiplied alpha; culling, the scissor and depth
/// writes are off; the depth test is on only for DrawList::addCustom. The renderer sets all of that again afterwards.
struct DrawPass {
    gl::Device& device;
    /// In the target's real pixels, as glScissor wants them.
    Rect viewport;
    Tier tier;
    /// Both null over the screen.
    const Camera* camera = nullptr;
    const View* view = nullptr;
    /// When there are any, only these pixels (as glScissor wants them) need drawing, and no other may change: the
    /// rest of the target still shows the last frame, which was the same there.
    std::span<const Rect> parts;
};

/// Where other modules join a frame: `service<DrawHooks>().overScreen.add(this, drawScreenCanvases)`.
struct DrawHooks : Service {
    /// Around each frame that is drawn. What the first changes for show, the second must put back.
    Event<> beforeFrame;
    Event<> afterFrame;
    /// When a camera's picture is finished, on the screen or in its texture.
    Event<const DrawPass&> afterCamera;
    /// After all cameras, except those that draw over the interface.
    Event<const DrawPass&> overScreen;
    /// Before a frame that may not be drawn, after `beforeFrame`: adds to the digest all that the module will draw
    /// in it, so that the frame is drawn when that changes, and where it changed. The pass is the screen's; nothing may
    /// be drawn yet.
    Event<const DrawPass&, Changes&> describe;
};

}  // namespace engine
