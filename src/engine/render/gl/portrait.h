#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/framebuffer.h"

namespace engine::gl {

/// Draws what `scene` builds, as Texture::portrait describes.
void drawPortrait(Device& device, const Template& scene, const Target& target);

}  // namespace engine::gl
