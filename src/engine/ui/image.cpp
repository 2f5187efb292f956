/*
 * Sizes an image's box from its sprite; without a sprite, the box keeps its size.
 */
#include "engine/ui/image.h"

namespace engine::ui {

void Image::setNativeSize() {
    if (sprite) box().setSize(sprite->size());
}

}  // namespace engine::ui
