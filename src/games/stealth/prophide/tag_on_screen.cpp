#include "games/stealth/prophide/tag_on_screen.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace funfair::prophide {

float TagOnScreen::shownHalfWidth(const Camera& camera) const {
    // A canvas that keeps its size from afar grows with the distance, and the tag with it: in the seek's wide view
    // YOU is drawn well over twice its size in the world.
    const Ref<ui::Canvas> canvas = object().get<ui::Canvas>();
    if (!canvas || canvas->keepsSizeBeyond <= 0) return halfWidth;
    const float far = glm::distance(object().position(), camera.object().position());
    return halfWidth * std::max(far / canvas->keepsSizeBeyond, 1.0f);
}

void TagOnScreen::onLateFrame() {
    object().setLocalPosition(localAt);
    object().setLocalScale(1);
    if (isPointedAt && isPointedAt()) return object().setLocalScale(0);
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 at = object().position();
    const Vec3 seen = camera->worldToViewport(at);
    // Behind the camera it would be drawn nowhere sensible; it is left where it stands.
    if (seen.z <= 0) return;
    const float halfShown = shownHalfWidth(*camera);
    Vec3 across = camera->object().rotation() * axis::right;
    float half = camera->worldToViewport(at + across * halfShown).x - seen.x;
    // Towards the picture's right, whichever way the camera's own right lies in it.
    if (half < 0) {
        across = -across;
        half = -half;
    }
    if (half == 0) return;
    const float lowest = half + margin;
    const float highest = 1 - half - margin;
    // Wider than the screen, as when a flying camera passes through it, it could only be seen cut: it is not drawn.
    if (lowest > highest) return object().setLocalScale(0);
    // The world moves across the picture evenly at the tag's depth, so one step measures the whole slide.
    Vec3 slide = across * (halfShown * (std::clamp(seen.x, lowest, highest) - seen.x) / half);
    // Up and down the same, by its height, as where the player is behind the camera and the way's arrow stands at
    // the bottom.
    const Vec3 up = camera->object().rotation() * axis::up;
    const float halfHigh = camera->worldToViewport(at + up * (halfShown / 2)).y - seen.y;
    if (halfHigh > 0) {
        const float low = halfHigh + upright, high = 1 - halfHigh - belowTop;
        if (low < high) slide += up * (halfShown / 2 * (std::clamp(seen.y, low, high) - seen.y) / halfHigh);
    }
    if (slide != Vec3(0)) object().setPosition(at + slide);
}

std::optional<Rect> TagOnScreen::screenRect() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !object().isActiveInTree() || object().localScale().x == 0) return std::nullopt;
    const Vec3 at = object().position();
    const Vec3 seen = camera->worldToViewport(at);
    if (seen.z <= 0) return std::nullopt;
    const float halfShown = shownHalfWidth(*camera);
    const Vec3 across = camera->object().rotation() * axis::right, up = camera->object().rotation() * axis::up;
    const Vec2 side = Vec2(camera->worldToViewport(at + across * halfShown)) - Vec2(seen);
    const Vec2 top = Vec2(camera->worldToViewport(at + up * (halfShown / 2))) - Vec2(seen);
    const Vec2 half = glm::abs(side) + glm::abs(top);
    return Rect{(Vec2(seen) - half) * Screen::size(), (Vec2(seen) + half) * Screen::size()};
}

}  // namespace funfair::prophide
