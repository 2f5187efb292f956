#include "games/stealth/prophide/tag_on_screen.h"

namespace funfair::prophide {

void TagOnScreen::onLateFrame() {
    object().setLocalPosition(localAt);
    object().setLocalScale(1);
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 at = object().position();
    const Vec3 seen = camera->worldToViewport(at);
    // Behind the camera it would be drawn nowhere sensible; it is left where it stands.
    if (seen.z <= 0) return;
    const Vec3 across = camera->object().rotation() * axis::right;
    const float half = camera->worldToViewport(at + across * halfWidth).x - seen.x;
    if (half <= 0) return;
    const float lowest = half + margin;
    const float highest = 1 - half - margin;
    // Wider than the screen, as when a flying camera passes through it, it could only be seen cut: it is not drawn.
    if (lowest > highest) return object().setLocalScale(0);
    const float wanted = std::clamp(seen.x, lowest, highest);
    if (wanted == seen.x) return;
    // The world moves across the picture evenly at the tag's depth, so one step measures the whole slide.
    object().setPosition(at + across * (halfWidth * (wanted - seen.x) / half));
}

}  // namespace funfair::prophide
