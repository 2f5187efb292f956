#pragma once

#include <span>

#include "engine/ui/build.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// Whether two rectangles share more than an edge.
bool overlaps(const Rect& a, const Rect& b);

/// `rect` moved by whole `step`s, as few as it takes, until it overlaps none of `others`; as it was if none would
/// clear them within `most` steps.
Rect clearOf(Rect rect, std::span<const Rect> others, Vec2 step, int most = 200);

/// The screen rectangles of those of `boxes` that are shown, grown by `margin` on every side.
std::vector<Rect> shownRects(std::span<const Ref<ui::Box>> boxes, float margin = 0);

}  // namespace funfair::kit
