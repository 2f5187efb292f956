/*
 * Finds a free spot for a rectangle by moving it step by step along one direction until it
 * overlaps none of the others, which shownRects can gather from boxes.
 */
#include "kit/widgets/keep_clear.h"

namespace funfair::kit {

bool overlaps(const Rect& a, const Rect& b) {
    return a.overlaps(b);
}

Rect clearOf(Rect rect, std::span<const Rect> others, Vec2 step, int most) {
    const auto isClear = [&](const Rect& at) {
        return std::ranges::none_of(others, [&](const Rect& other) { return overlaps(at, other); });
    };
    // Step 0 tries the rectangle where it stands, so up to `most` + 1 spots are tested: with a
    // step of (0, 10) and `most` 2, the offsets 0, 10 and 20.
    for (int steps = 0; steps <= most; ++steps) {
        const Rect moved{rect.min + step * static_cast<float>(steps), rect.max + step * static_cast<float>(steps)};
        if (isClear(moved)) return moved;
    }
    return rect;
}

std::vector<Rect> shownRects(std::span<const Ref<ui::Box>> boxes, float margin) {
    std::vector<Rect> rects;
    for (const Ref<ui::Box>& box : boxes) {
        if (!box || !box->object().isActiveInTree()) continue;
        const Rect on = box->screenRect();
        rects.push_back({on.min - margin, on.max + margin});
    }
    return rects;
}

}  // namespace funfair::kit
