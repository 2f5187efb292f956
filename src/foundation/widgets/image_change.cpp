/*
 * Shows pictures from one list on a sprite renderer or an interface image, and reports each index
 * shown through `changeCallBack`. Blinking is `fadeIn` and `fadeOut` scheduling each other, so it
 * goes on until the pending call is cancelled.
 */
#include "foundation/widgets/image_change.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace funfair {
namespace {

constexpr float kBlinkSeconds = 0.3f;

}  // namespace

void ImageChange::changeImage(int index) {
    const Ref<SpriteRenderer> renderer = object().get<SpriteRenderer>();
    if (!renderer || listSprite.empty()) return;
    // Of three pictures, -1 shows the first and 7 the last. The list must not be empty here, or
    // the upper bound would fall below the lower.
    index = std::clamp(index, 0, static_cast<int>(listSprite.size()) - 1);
    renderer->sprite = listSprite[index];
    changeCallBack(index);
}

void ImageChange::changeImageUi(int ind, bool nativeSize) {
    const Ref<ui::Image> image = object().get<ui::Image>();
    if (!image) return;
    // The range is tested first, so the list is not read out of bounds.
    const bool hasPicture = ind >= 0 && ind < std::ssize(listSprite) && listSprite[ind];
    image->setEnabled(hasPicture);
    if (!hasPicture) return;
    image->sprite = listSprite[ind];
    changeCallBack(ind);
    if (nativeSize) image->setNativeSize();
}

void ImageChange::changeAll(int index, bool isUi) {
    for (const Ref<Object>& each : selfAndChildren()) {
        if (const Ref<ImageChange> change = each->get<ImageChange>()) {
            isUi ? change->changeImageUi(index) : change->changeImage(index);
        }
    }
}

void ImageChange::setColorAll(Colour color) {
    for (const Ref<Object>& each : selfAndChildren()) {
        if (const Ref<SpriteRenderer> renderer = each->get<SpriteRenderer>()) renderer->colour = color;
    }
}

void ImageChange::fadeIn() {
    changeImage(1);
    // Each picture stays 0.3 s, so a full blink takes 0.6 s.
    after(kBlinkSeconds, [this] { fadeOut(); });
}

void ImageChange::fadeOut() {
    changeImage(0);
    after(kBlinkSeconds, [this] { fadeIn(); });
}

std::vector<Ref<Object>> ImageChange::selfAndChildren() const {
    std::vector<Ref<Object>> objects = object().children();
    objects.emplace(objects.begin(), object());
    return objects;
}

}  // namespace funfair
