#pragma once

#include "engine/core/event.h"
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
};

}  // namespace engine
