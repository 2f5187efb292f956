#include "engine/render/changes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostAreas = 16;

Rect joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float sizeOf(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

}  // namespace

void Changes::add(Rect area) {
    if (!areas_ || area.isEmpty()) return;
    std::vector<Rect>& areas = *areas_;
    for (;;) {
        auto other = std::ranges::find_if(areas, [&](const Rect& one) { return !area.intersection(one).isEmpty(); });
        if (other == areas.end() && areas.size() >= kMostAreas) {
            other = std::ranges::min_element(
                areas, {}, [&](const Rect& one) { return sizeOf(joined(one, area)) - sizeOf(one) - sizeOf(area); });
        }
        if (other == areas.end()) break;
        area = joined(area, *other);
        areas.erase(other);
    }
    areas.push_back(area);
}

}  // namespace engine
